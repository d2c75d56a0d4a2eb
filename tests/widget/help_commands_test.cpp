/*
 * Triggers the main window's Help command and its three About commands and checks that each one is
 * enabled and opens its own dialog exactly once. Since the dialogs are modal, a ModalHook rejects
 * each as it appears, which lets trigger() return and the loop go on.
 */
#include "gui/main_window.h"
#include "tests/support/temp_folder.h"
#include "widgets/modal.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class HelpCommandsTest : public test::TempFolderTest {
protected:
    Settings settings;
};

TEST_F(HelpCommandsTest, TheHelpAndAboutCommandsOpenTheirWindows) {
    MainWindow form(settings);
    const auto popupItem = [](QMenu* menu, const char* name) {
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    };
    struct Case {
        QAction* item;
        const char* windowClass;
    };
    const Case cases[] = {
        {form.Helptextfile1, "fenra::HelpWindow"},
        {form.About1, "fenra::AboutDialog"},
        {popupItem(form.PopupMenu2, "About2"), "fenra::AboutDialog"},
        {popupItem(form.PopupMenu1, "About3"), "fenra::AboutDialog"},
    };
    for (const auto& c : cases) {
        // findChild gives null for a name the popup menu does not hold, and the trace on the next
        // step already reads the item.
        ASSERT_NE(c.item, nullptr);
        SCOPED_TRACE(c.item->objectName().toStdString());
        ModalHook hook(QString::fromLatin1(c.windowClass),
                       [](QDialog& dialog) { dialog.reject(); });
        EXPECT_TRUE(c.item->isEnabled());
        c.item->trigger();
        EXPECT_EQ(hook.shownCount(), 1);
    }
    EXPECT_EQ(form.Helptextfile1->shortcut(), QKeySequence(Qt::Key_F1));
}

} // namespace
} // namespace fenra
