#include "app/main_window.h"
#include "platform/core/errors.h"
#include "platform/gui/guard.h"
#include "platform/gui/messages.h"
#include "platform/gui/modal.h"
#include "tests/support/temp_folder.h"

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
        ShowModal(dialog);
    };
}

TEST_F(DialogCommandsTest, EscIsDisarmedWhileTheDialogIsOpenAndFor100MsAfter) {
    TForm1 form(settings);
    bool armedDuringDialog = true;
    ModalHook hook(QStringLiteral("QDialog"), [&](QDialog& dialog) {
        armedDuringDialog = form.EscapeArmed;
        dialog.reject();
    });
    bool armedInFollowUp = true;
    form.RunDialogCommand(showPlainDialog(), [&] { armedInFollowUp = form.EscapeArmed; });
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
    TForm1 form(settings);
    bool followedUp = false;
    RunGuarded([&] {
        form.RunDialogCommand([] { throw EInOutError("File not found"); },
                              [&] { followedUp = true; });
    });
    ASSERT_EQ(recorder.texts(), QStringList{QStringLiteral("File not found")});
    EXPECT_FALSE(followedUp);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.EscapeArmed; }, 1000));
}

TEST_F(DialogCommandsTest, EveryMenuItemOfACommandOpensItsDialog) {
    TForm1 form(settings);
    struct Case {
        std::function<void()>& show;
        std::vector<QAction*> items;
    };
    const auto popupItem = [](QMenu* menu, const char* name) {
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    };
    const std::vector<Case> cases = {
        {form.Dialogs.About,
         {form.About1, popupItem(form.PopupMenu2, "About2"), popupItem(form.PopupMenu1, "About3")}},
        {form.Dialogs.Search, {form.Search2, popupItem(form.PopupMenu2, "Search1")}},
        {form.Dialogs.Help, {form.Helptextfile1}},
    };
    for (const auto& c : cases) {
        for (QAction* item : c.items) {
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->isEnabled(), static_cast<bool>(c.show))
                << item->objectName().toStdString() << ": a command without its dialog is disabled";
        }
    }
    for (const auto& c : cases) {
        for (QAction* item : c.items) {
            SCOPED_TRACE(item->objectName().toStdString());
            int shown = 0;
            c.show = [&shown] { ++shown; };
            item->setEnabled(true);
            item->trigger();
            EXPECT_EQ(shown, 1);
        }
    }
}

} // namespace
} // namespace fenra
