/*
 * Drives the main window's commands through its menus, tray items and shortcuts, with a ModalHook
 * standing in for the user of each dialog that opens. The hook rejects the dialog from inside the
 * modal call, so `trigger()` returns and the test can go on to count the dialogs and look at the
 * Esc state. The fixture's MessageRecorder collects the messages shown meanwhile, which tells an
 * expected failure from an unexpected one.
 */
#include "core/errors.h"
#include "core/file_system.h"
#include "data/database.h"
#include "gui/main_window.h"
#include "gui/tray_mode.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/main_window_view.h"
#include "widgets/messages.h"
#include "widgets/modal.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class DialogCommandsTest : public test::TempFolderTest {
protected:
    Settings settings;
    MessageRecorder recorder;
    // The order of these members matters: the form is built from `settings`, and `view` and
    // `trayMode` refer to the form. They are destroyed in reverse, so nothing is left referring to
    // a form that is gone.
    MainWindow form{settings};
    test::MainWindowView view{form};
    const TrayMode& trayMode = *form.findChild<TrayMode*>();
};

TEST_F(DialogCommandsTest, EscIsDisarmedWhileTheDialogIsOpenAndAMomentAfter) {
    // Starts as true so that the later EXPECT_FALSE can pass only if the hook ran and read the
    // state.
    bool armedDuringDialog = true;
    ModalHook hook(QStringLiteral("fenra::AboutDialog"), [&](QDialog& dialog) {
        armedDuringDialog = trayMode.isEscapeArmed();
        dialog.reject();
    });
    view.mainItem("&Help", "&About")->trigger();
    EXPECT_EQ(hook.shownCount(), 1);
    EXPECT_FALSE(armedDuringDialog);
    EXPECT_FALSE(trayMode.isEscapeArmed()) << "still disarmed right after the dialog";
    // Rearming needs the event loop, which qWaitFor() keeps running for up to two seconds until
    // Esc is armed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return trayMode.isEscapeArmed(); }, 2000));
}

TEST_F(DialogCommandsTest, AFailingFollowUpEndsTheCommandButStillRearmsEsc) {
    form.startUp();
    // The file goes after the start-up, so the failure belongs to the scan that follows the
    // dialog. Clearing the recorder below drops whatever the start-up reported.
    deleteFile(DatabaseFile);
    ModalHook hook(QStringLiteral("fenra::EditBirthdaysDialog"),
                   [](QDialog& dialog) { dialog.reject(); });
    recorder.messages.clear();
    view.mainItem("&Options", "&Edit Birthdays")->trigger();
    EXPECT_TRUE(recorder.texts().contains(QStringLiteral("File not found")))
        << "the new scan fails";
    EXPECT_TRUE(QTest::qWaitFor([&] { return trayMode.isEscapeArmed(); }, 2000));
}

TEST_F(DialogCommandsTest, EveryMenuItemAndShortcutOfACommandOpensItsDialog) {
    writeDefaultDatabase(DatabaseFile);
    form.startUp();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The shortcuts work with the menu bar hidden too.
    QTest::keyClick(&form, Qt::Key_Tab);
    // Proves that Tab did hide the menu bar; otherwise the shortcuts below would be tried only
    // with a visible one.
    ASSERT_FALSE(view.mainMenu("&Options")->menuAction()->isVisible());
    recorder.messages.clear();
    struct Case {
        const char* dialogClass;
        std::vector<QAction*> items;
        QKeySequence shortcut;
    };
    // An empty shortcut, as for the About box, skips the keyboard part of the loop.
    const std::vector<Case> cases = {
        {"fenra::AboutDialog",
         {view.mainItem("&Help", "&About"), view.windowItem("About"),
          view.trayItem("About Fenra 2.0")},
         {}},
        {"fenra::SearchDialog",
         {view.mainItem("&Options", "Search"), view.windowItem("Search")},
         Qt::Key_F3},
        {"fenra::HelpWindow", {view.mainItem("&Help", "Fenra 2.1 Help")}, Qt::Key_F1},
        {"fenra::FontSettingsDialog",
         {view.mainItem("&Options", "&Font settings"), view.windowItem("Font settings")},
         Qt::Key_F10},
        {"fenra::ViewSettingsDialog",
         {view.mainItem("&Options", "&View settings"), view.windowItem("View settings")},
         Qt::Key_F11},
        {"fenra::EditBirthdaysDialog",
         {view.mainItem("&Options", "&Edit Birthdays"), view.windowItem("Edit birthdays")},
         Qt::Key_F12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialogClass);
        // A new hook for each case starts its count at zero, and `expected` then grows by one with
        // every way of opening the dialog.
        ModalHook hook(QString::fromLatin1(c.dialogClass),
                       [](QDialog& dialog) { dialog.reject(); });
        int expected = 0;
        for (QAction* item : c.items) {
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->isEnabled());
            item->trigger();
            EXPECT_EQ(hook.shownCount(), ++expected) << item->text().toStdString();
        }
        if (!c.shortcut.isEmpty()) {
            // The dialog just closed may have taken the activation, and a shortcut needs its
            // window to be active.
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            QTest::keySequence(&form, c.shortcut);
            EXPECT_EQ(hook.shownCount(), ++expected) << c.shortcut.toString().toStdString();
        }
    }
    EXPECT_TRUE(recorder.messages.empty())
        << recorder.texts().join(QStringLiteral("|")).toStdString();
}

} // namespace
} // namespace fenra
