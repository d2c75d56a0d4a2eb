#include "desktop/application.h"
#include "desktop/notification_area.h"
#include "desktop/tray_icon.h"
#include "gui/main_window.h"
#include "tests/support/temp_folder.h"
#include "widgets/messages.h"
#include "widgets/modal.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class TrayModeTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        form.installMinimizeHandler();
        form.show();
        form.activateWindow();
        // Qt gives shortcut keys only to an active window, so the tests that press keys depend on
        // this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void TearDown() override {
        // The handler sits in the application object, which outlives the form. Left in place, it
        // could be called for a window that no longer exists.
        Application().OnMinimize = nullptr;
        test::TempFolderTest::TearDown();
    }

    // All three must agree: a hidden window without an icon would be lost to the user, and the
    // action is disabled because removing the icon now would cut off the way back.
    bool inTray() const {
        return !form.isVisible() && form.TrayIcon->isVisible() &&
               !form.RemovefromTraybar1->isEnabled();
    }
    // Leaves the icon out, since whether it stays beside a shown window depends on
    // settings.showTrayIcon.
    bool shown() const { return form.isVisible() && form.RemovefromTraybar1->isEnabled(); }

    void pressEsc() { QTest::keyClick(&form, Qt::Key_Escape); }

    MessageRecorder recorder;
    NotificationAreaForTests area{true};
    Settings settings;
    MainWindow form{settings};
};

TEST_F(TrayModeTest, CtrlTShowsTheIconAndViewBirthdaysRemovesItWhenInTrayBarIsOff) {
    settings.showTrayIcon = false;
    settings.showMenuBar = false;
    // The settings were changed after the form was built, so they have to be applied. With the
    // menu bar off, this also shows that Ctrl+T does not depend on it being visible.
    form.applyVisibility();
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(inTray());
    form.Viewbirthdays1->trigger();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(form.TrayIcon->isVisible());
}

TEST_F(TrayModeTest, ComingBackKeepsTheIconWhenInTrayBarIsOn) {
    settings.showTrayIcon = true;
    form.PopupMenu2->findChild<QAction*>(QStringLiteral("Gototray1"))->trigger();
    EXPECT_TRUE(inTray());
    form.Viewbirthdays1->trigger();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(form.TrayIcon->isVisible());
}

TEST_F(TrayModeTest, RemoveFromTraybarWhileShownSwitchesTheIconOffUntilTheNextTrip) {
    settings.showTrayIcon = true;
    form.TrayIcon->setVisible(true);
    // Used while the window is shown, the action changes the setting as well as the icon, so the
    // icon does not return merely because the window is shown.
    form.RemovefromTraybar1->trigger();
    EXPECT_FALSE(form.TrayIcon->isVisible());
    EXPECT_FALSE(settings.showTrayIcon);
    form.Gototraybar1->trigger();
    EXPECT_TRUE(inTray()) << "the icon comes back as the way back";
}

TEST_F(TrayModeTest, EscGoesToTheTrayOnlyWhenArmed) {
    // Runs while the dialog is open: it presses Esc on the main window behind it, then closes the
    // dialog so that runDialogCommand() can return.
    ModalHook hook(QStringLiteral("QDialog"), [this](QDialog& dialog) {
        pressEsc();
        dialog.reject();
    });
    form.runDialogCommand([] {
        QDialog dialog;
        showModal(dialog);
    });
    EXPECT_TRUE(shown()) << "Esc while the dialog is open";
    pressEsc();
    EXPECT_TRUE(shown()) << "Esc right after the dialog closed";
    // Esc works again only some time after a dialog has closed, so that the key press that closed
    // it cannot also hide the window. The wait lets that happen in the event loop.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.EscapeArmed; }, 1000));
    pressEsc();
    EXPECT_TRUE(inTray());
}

// A menu closes on the press of Esc; the window sees only the release.
TEST_F(TrayModeTest, TheEscThatClosesAMenuLeavesTheWindowShown) {
    for (QMenu* menu : {form.PopupMenu2, form.Options1}) {
        menu->popup(form.mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        // The press goes to the menu and the release to the window, so the window gets half a key
        // stroke and must not act on it. pressEsc() further down sends both halves to the window
        // and does hide it.
        QTest::keyPress(menu, Qt::Key_Escape);
        ASSERT_FALSE(menu->isVisible());
        QTest::keyRelease(&form, Qt::Key_Escape);
        EXPECT_TRUE(shown()) << menu->objectName().toStdString();
    }
    pressEsc();
    EXPECT_TRUE(inTray());
}

TEST_F(TrayModeTest, OtherKeysLeaveTheWindowWhereItIs) {
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_A, Qt::Key_F2}) {
        QTest::keyClick(&form, key);
        EXPECT_TRUE(shown()) << key;
    }
}

TEST_F(TrayModeTest, MinimisingSendsTheWindowToTheTray) {
    form.showMinimized();
    // The minimise is handled after the state change, not within it, so the tray state is reached
    // a little later.
    ASSERT_TRUE(QTest::qWaitFor([this] { return inTray(); }, 1000));
    form.Viewbirthdays1->trigger();
    EXPECT_TRUE(shown());
    // Coming back has to undo the minimised state as well; a window made visible but still
    // minimised would not be on screen.
    EXPECT_FALSE(form.isMinimized());
}

TEST_F(TrayModeTest, Timer2SendsTheWindowToTheTrayOnce) {
    form.Timer2->setInterval(20);
    form.Timer2->start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return inTray(); }, 1000));
    EXPECT_FALSE(form.Timer2->isActive());
    form.Viewbirthdays1->trigger();
    // Five times the interval of 20 ms: a timer still running would have hidden the window again
    // by now.
    QTest::qWait(100);
    EXPECT_TRUE(shown());
}

TEST_F(TrayModeTest, GoingToTheTrayFirstCancelsTheTimedHide) {
    form.Timer2->setInterval(50);
    form.Timer2->start();
    // Goes to the tray by hand before the 50 ms are over. Unless this stopped the timer, it would
    // hide the window again after the user had brought it back; the 150 ms wait below leaves room
    // for three such ticks.
    form.Gototraybar1->trigger();
    EXPECT_FALSE(form.Timer2->isActive());
    form.Viewbirthdays1->trigger();
    QTest::qWait(150);
    EXPECT_TRUE(shown());
}

TEST_F(TrayModeTest, Timer4HidesTheTaskBarEntryOnce) {
    EXPECT_EQ(form.Timer4->interval(), 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.Timer4->isActive(); }, 1000));
    EXPECT_TRUE(Application().taskbarEntryHidden());
}

// Without a notification area, a hidden window could never be reached again.
TEST_F(TrayModeTest, WithoutANotificationAreaEveryWayToTheTrayMinimisesInstead) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Ctrl+T", [this] { QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier); }},
        {"Esc", [this] { pressEsc(); }},
        {"minimise", [this] { form.showMinimized(); }},
        {"Timer2", [this] { form.Timer2->start(1); }},
    };
    // Each way starts from a shown, active window, which the end of the loop body restores for the
    // next one.
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        area.setAvailable(false);
        way();
        // Long enough for the 1 ms of Timer2 and for a minimise that is handled later in the event
        // loop.
        QTest::qWait(20);
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isMinimized());
        EXPECT_FALSE(form.TrayIcon->isVisible());
        // The entry must stay here, because without a tray icon it is the only way back to the
        // window.
        EXPECT_FALSE(Application().taskbarEntryHidden());
        EXPECT_FALSE(form.Timer2->isActive());

        Application().Restore(&form);
        EXPECT_TRUE(Application().taskbarEntryHidden()) << "back on screen, the entry goes";
        // Minimising took the focus away, and the next way may be a key press.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
}

TEST_F(TrayModeTest, AMinimisedWindowGoesToTheTrayWhenANotificationAreaAppears) {
    area.setAvailable(false);
    form.Gototraybar1->trigger();
    ASSERT_TRUE(form.isMinimized());
    // The window was meant for the tray and was minimised only for want of one, so it moves there
    // without a further command.
    area.setAvailable(true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return inTray(); }, 3000));
    EXPECT_TRUE(Application().taskbarEntryHidden());
    form.Viewbirthdays1->trigger();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(form.isMinimized());
}

} // namespace
} // namespace fenra
