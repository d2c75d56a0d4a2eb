/*
 * Takes one tray icon through shellNotifyIcon() and checks when each command succeeds: Add only
 * while the icon is absent, Modify and Delete only while it is present. The same record is reused
 * throughout, with single fields changed to make a call fail.
 */
#include "desktop/shell_notify_icon.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace fenra {
namespace {

TEST(ShellNotifyIconTest, AddModifyAndDeleteFollowWhetherTheIconIsThere) {
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const TIcon picture{QIcon(red)};
    const WindowHandle window =
        allocateMessageWindow([](WindowMessage& message) { defWindowProc(message); });
    NotifyIconData data;
    data.size = NotifyIconDataSize;
    data.window = window;
    data.flags = NotifyMessageValid | NotifyIconValid | NotifyTipValid;
    data.callbackMessage = UserMessage + 1;
    data.icon = picture.Handle();

    EXPECT_FALSE(shellNotifyIcon(NotifyIconCommand::Modify, data));
    EXPECT_TRUE(shellNotifyIcon(NotifyIconCommand::Add, data));
    EXPECT_FALSE(shellNotifyIcon(NotifyIconCommand::Add, data));
    EXPECT_TRUE(shellNotifyIcon(NotifyIconCommand::Modify, data));
    // The icon was added with identifier 0, so a Delete for identifier 1 fails and leaves it in
    // place, as the successful Delete further down confirms.
    data.identifier = 1;
    EXPECT_FALSE(shellNotifyIcon(NotifyIconCommand::Delete, data)) << "another icon";
    data.identifier = 0;
    data.size = 504;
    EXPECT_FALSE(shellNotifyIcon(NotifyIconCommand::Delete, data)) << "a record of another size";
    data.size = NotifyIconDataSize;
    EXPECT_TRUE(shellNotifyIcon(NotifyIconCommand::Delete, data));
    EXPECT_FALSE(shellNotifyIcon(NotifyIconCommand::Delete, data));
    deallocateMessageWindow(window);
}

} // namespace
} // namespace fenra
