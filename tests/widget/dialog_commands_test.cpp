#include "core/errors.h"
#include "data/database.h"
#include "gui/main_window.h"
#include "tests/support/temp_folder.h"
#include "widgets/guard.h"
#include "widgets/messages.h"
#include "widgets/modal.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class DialogCommandsTest : public test::TempFolderTest {
protected:
    Settings settings;
    MessageRecorder recorder;
};

/// A show operation that opens a plain dialog the way the program's dialogs open.
std::function<void()> showPlainDialog() {
    return [] {
        QDialog dialog;
        showModal(dialog);
    };
}

TEST_F(DialogCommandsTest, EscIsDisarmedWhileTheDialogIsOpenAndFor100MsAfter) {
    MainWindow form(settings);
    bool armedDuringDialog = true;
    ModalHook hook(QStringLiteral("QDialog"), [&](QDialog& dialog) {
        armedDuringDialog = form.EscapeArmed;
        dialog.reject();
    });
    bool armedInFollowUp = true;
    form.runDialogCommand(showPlainDialog(), [&] { armedInFollowUp = form.EscapeArmed; });
    EXPECT_EQ(hook.shownCount(), 1);
    EXPECT_FALSE(armedDuringDialog);
    EXPECT_FALSE(armedInFollowUp);
    EXPECT_FALSE(form.EscapeArmed) << "still disarmed right after the dialog";
    EXPECT_TRUE(form.Timer5->isActive());
    EXPECT_EQ(form.Timer5->interval(), 100);
    QTest::qWait(50);
    EXPECT_FALSE(form.EscapeArmed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.EscapeArmed; }, 1000));
    EXPECT_FALSE(form.Timer5->isActive()) << "Timer5 fires once";
}

TEST_F(DialogCommandsTest, AFailingDialogEndsTheCommandButStillRearmsEsc) {
    MainWindow form(settings);
    bool followedUp = false;
    runGuarded([&] {
        form.runDialogCommand([] { throw IoError("File not found"); }, [&] { followedUp = true; });
    });
    ASSERT_EQ(recorder.texts(), QStringList{QStringLiteral("File not found")});
    EXPECT_FALSE(followedUp);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.EscapeArmed; }, 1000));
}

TEST_F(DialogCommandsTest, EveryMenuItemAndShortcutOfACommandOpensItsDialog) {
    writeDefaultDatabase(DatabaseFile);
    settings.countdownDate = "01-01-2000";
    // The shortcuts work with the menu bar hidden too.
    settings.showMenuBar = false;
    MainWindow form(settings);
    form.applyVisibility();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Case {
        std::function<void()>& show;
        std::vector<QAction*> items;
        QKeySequence shortcut;
    };
    const auto popupItem = [](QMenu* menu, const char* name) {
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    };
    const std::vector<Case> cases = {
        {form.Dialogs.About,
         {form.About1, popupItem(form.PopupMenu2, "About2"), popupItem(form.PopupMenu1, "About3")},
         {}},
        {form.Dialogs.Search, {form.Search2, popupItem(form.PopupMenu2, "Search1")}, Qt::Key_F3},
        {form.Dialogs.Help, {form.Helptextfile1}, Qt::Key_F1},
        {form.Dialogs.Fonts, {form.Color2, popupItem(form.PopupMenu2, "Fonts1")}, Qt::Key_F10},
        {form.Dialogs.View, {form.View2, popupItem(form.PopupMenu2, "View1")}, Qt::Key_F11},
        {form.Dialogs.EditBirthdays,
         {form.EditBirthdays1, popupItem(form.PopupMenu2, "Edit1")},
         Qt::Key_F12},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.show) << "every command has its dialog";
        int shown = 0;
        c.show = [&shown] { ++shown; };
        for (QAction* item : c.items) {
            ASSERT_NE(item, nullptr);
            item->trigger();
            EXPECT_EQ(shown, 1) << item->objectName().toStdString();
            shown = 0;
        }
        if (!c.shortcut.isEmpty()) {
            QTest::keySequence(&form, c.shortcut);
            EXPECT_EQ(shown, 1) << c.shortcut.toString().toStdString();
        }
    }
    EXPECT_TRUE(recorder.messages.empty())
        << recorder.texts().join(QStringLiteral("|")).toStdString();
}

} // namespace
} // namespace fenra
