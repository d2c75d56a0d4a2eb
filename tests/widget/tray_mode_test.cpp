#include "desktop/notification_area.h"
#include "desktop/task_bar_entry.h"
#include "desktop/tray_icon.h"
#include "gui/main_window.h"
#include "gui/tray_mode.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/main_window_view.h"
#include "widgets/messages.h"
#include "widgets/modal.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class TrayModeTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    bool inTray() const {
        return !form.isVisible() && view.trayIcon()->isVisible() &&
               !view.trayItem("Remove from Traybar")->isEnabled();
    }
    bool shown() const {
        return form.isVisible() && view.trayItem("Remove from Traybar")->isEnabled();
    }
    void pressEsc() { QTest::keyClick(&form, Qt::Key_Escape); }
    void viewBirthdays() { view.trayItem("View birthdays")->trigger(); }
    /// fenra.ini's "hide to the tray at start" after some seconds.
    void hideAfterStart(int seconds) {
        settings.showTrayIcon = true;
        settings.hideToTrayAtStart = true;
        settings.trayAfterSeconds = seconds;
        trayMode().applyStartupRule();
    }
    TrayMode& trayMode() { return *form.findChild<TrayMode*>(); }
    const TaskBarEntry& entry() const { return *form.findChild<TaskBarEntry*>(); }

    MessageRecorder recorder;
    NotificationAreaForTests area{true};
    Settings settings;
    MainWindow form{settings};
    test::MainWindowView view{form};
};

TEST_F(TrayModeTest, CtrlTShowsTheIconAndViewBirthdaysRemovesItWhenInTrayBarIsOff) {
    settings.showTrayIcon = false;
    settings.showMenuBar = true;
    QTest::keyClick(&form, Qt::Key_Tab);
    ASSERT_FALSE(view.mainMenu("&Options")->menuAction()->isVisible()) << "Ctrl+T still works";
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(inTray());
    viewBirthdays();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(view.trayIcon()->isVisible());
}

TEST_F(TrayModeTest, ComingBackKeepsTheIconWhenInTrayBarIsOn) {
    settings.showTrayIcon = true;
    view.windowItem("Go to tray")->trigger();
    EXPECT_TRUE(inTray());
    viewBirthdays();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(view.trayIcon()->isVisible());
}

TEST_F(TrayModeTest, RemoveFromTraybarWhileShownSwitchesTheIconOffUntilTheNextTrip) {
    settings.showTrayIcon = true;
    view.trayIcon()->setVisible(true);
    view.trayItem("Remove from Traybar")->trigger();
    EXPECT_FALSE(view.trayIcon()->isVisible());
    EXPECT_FALSE(settings.showTrayIcon);
    view.mainItem("&Options", "Go to &traybar")->trigger();
    EXPECT_TRUE(inTray()) << "the icon comes back as the way back";
}

TEST_F(TrayModeTest, EscGoesToTheTrayOnlyWhenArmed) {
    ModalHook hook(QStringLiteral("fenra::AboutDialog"), [this](QDialog& dialog) {
        pressEsc();
        dialog.reject();
    });
    view.mainItem("&Help", "&About")->trigger();
    ASSERT_EQ(hook.shownCount(), 1);
    EXPECT_TRUE(shown()) << "Esc while the dialog is open";
    pressEsc();
    EXPECT_TRUE(shown()) << "Esc right after the dialog closed";
    QTest::qWait(500);
    pressEsc();
    EXPECT_TRUE(inTray());
}

TEST_F(TrayModeTest, EscIsArmedAgainAMomentAfterADialog) {
    TrayMode& mode = trayMode();
    EXPECT_TRUE(mode.isEscapeArmed());
    mode.disarmEscape();
    mode.rearmEscapeSoon();
    EXPECT_FALSE(mode.isEscapeArmed()) << "not at once";
    EXPECT_TRUE(QTest::qWaitFor([&mode] { return mode.isEscapeArmed(); }, 2000));
}

// A menu closes on the press of Esc; the window sees only the release.
TEST_F(TrayModeTest, TheEscThatClosesAMenuLeavesTheWindowShown) {
    for (QMenu* menu : {view.windowMenu(), view.mainMenu("&Options")}) {
        menu->popup(form.mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::keyPress(menu, Qt::Key_Escape);
        ASSERT_FALSE(menu->isVisible());
        QTest::keyRelease(&form, Qt::Key_Escape);
        EXPECT_TRUE(shown()) << menu->title().toStdString();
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
    ASSERT_TRUE(QTest::qWaitFor([this] { return inTray(); }, 1000));
    viewBirthdays();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(form.isMinimized());
}

TEST_F(TrayModeTest, TheTimedHideAfterStartUpSendsTheWindowToTheTrayOnce) {
    hideAfterStart(1);
    EXPECT_TRUE(trayMode().hideIsPending());
    EXPECT_TRUE(shown()) << "not before its time";
    ASSERT_TRUE(QTest::qWaitFor([this] { return inTray(); }, 5000));
    EXPECT_FALSE(trayMode().hideIsPending());
    viewBirthdays();
    QTest::qWait(100);
    EXPECT_TRUE(shown());
}

TEST_F(TrayModeTest, GoingToTheTrayFirstCancelsTheTimedHide) {
    hideAfterStart(1);
    view.mainItem("&Options", "Go to &traybar")->trigger();
    EXPECT_FALSE(trayMode().hideIsPending());
    viewBirthdays();
    EXPECT_TRUE(shown());
}

// Without a notification area, a hidden window could never be reached again.
TEST_F(TrayModeTest, WithoutANotificationAreaEveryWayToTheTrayMinimisesInstead) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Ctrl+T", [this] { QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier); }},
        {"Esc", [this] { pressEsc(); }},
        {"minimise", [this] { form.showMinimized(); }},
        {"the timed hide", [this] { hideAfterStart(1); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        area.setAvailable(false);
        way();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form.isMinimized(); }, 5000));
        QTest::qWait(20);
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(view.trayIcon()->isVisible());
        EXPECT_FALSE(entry().isEntryHidden());
        EXPECT_FALSE(trayMode().hideIsPending());

        form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
        EXPECT_TRUE(entry().isEntryHidden()) << "back on screen, the entry goes";
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
}

TEST_F(TrayModeTest, AMinimisedWindowGoesToTheTrayWhenANotificationAreaAppears) {
    area.setAvailable(false);
    view.mainItem("&Options", "Go to &traybar")->trigger();
    ASSERT_TRUE(form.isMinimized());
    area.setAvailable(true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return inTray(); }, 3000));
    EXPECT_TRUE(entry().isEntryHidden());
    viewBirthdays();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(form.isMinimized());
}

} // namespace
} // namespace fenra
