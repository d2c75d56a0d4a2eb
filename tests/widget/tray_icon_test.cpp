#include "core/errors.h"
#include "desktop/shell_notify_icon.h"
#include "desktop/shell_tray_icon.h"
#include "tests/support/temp_folder.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QMenu>
#include <gmock/gmock.h>
#include <string>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using Command = NotifyIconCommand;

class TrayIconTest : public test::TempFolderTest {
protected:
    std::vector<Command> commands() const {
        std::vector<Command> result;
        for (const auto& call : shell.calls) {
            result.push_back(call.command);
        }
        return result;
    }

    static std::string tipOf(const NotifyIconData& data) { return std::string(data.tip.data()); }

    // Posts mouse messages as the shell does and lets the event loop deliver them.
    void click(TTrayIcon& tray, std::initializer_list<std::int32_t> mouseMessages) {
        for (const std::int32_t mouse : mouseMessages) {
            ASSERT_TRUE(postMessage(tray.Window(), TTrayIcon::CallbackMessage, 0, mouse));
        }
        QApplication::processEvents();
    }

    ShellNotifyRecorder shell;
    MessageRecorder boxes;
};

TEST_F(TrayIconTest, ActiveAddsOnceAndRemovesOnce) {
    TTrayIcon tray(nullptr);
    tray.SetToolTip("tip");
    tray.setActive(true);
    tray.setActive(true);
    tray.setActive(false);
    tray.setActive(false);
    EXPECT_THAT(commands(), ElementsAre(Command::Add, Command::Delete));
    const NotifyIconData& added = shell.calls[0].data;
    EXPECT_EQ(added.size, 88u);
    EXPECT_EQ(added.window, tray.Window());
    EXPECT_EQ(added.identifier, 0u);
    EXPECT_EQ(added.flags, 7u);
    EXPECT_EQ(added.callbackMessage, 1025u);
    EXPECT_EQ(added.icon, tray.Icon().Handle());
    EXPECT_EQ(tipOf(added), "tip");
}

TEST_F(TrayIconTest, DestroyingAnActiveIconRemovesIt) {
    {
        TTrayIcon tray(nullptr);
        TTrayIcon inactive(nullptr);
        tray.setActive(true);
    }
    EXPECT_THAT(commands(), ElementsAre(Command::Add, Command::Delete));
}

TEST_F(TrayIconTest, ToolTipIsCutTo62CharactersAndReachesTheShellOnlyWhileActive) {
    TTrayIcon tray(nullptr);
    const std::string longText(70, 'x');
    tray.SetToolTip(longText);
    EXPECT_EQ(tray.ToolTip(), std::string(62, 'x'));
    EXPECT_TRUE(shell.calls.empty()) << "no shell call while inactive";

    tray.setActive(true);
    tray.SetToolTip(std::string(62, 'y') + "z");
    tray.SetToolTip(tray.ToolTip());
    ASSERT_THAT(commands(), ElementsAre(Command::Add, Command::Modify, Command::Modify));
    EXPECT_EQ(tipOf(shell.calls[0].data), std::string(62, 'x'));
    EXPECT_EQ(tipOf(shell.calls[1].data), std::string(62, 'y'));
    EXPECT_EQ(tipOf(shell.calls[2].data), std::string(62, 'y')) << "modified even when unchanged";
}

TEST_F(TrayIconTest, AnIconAddedWithoutToolTipAppliesTheToolTipAgainLater) {
    TTrayIcon tray(nullptr);
    tray.setActive(true);
    tray.SetToolTip("later");
    shell.calls.clear();
    QApplication::processEvents();
    ASSERT_THAT(commands(), ElementsAre(Command::Modify));
    EXPECT_EQ(tipOf(shell.calls[0].data), "later");

    TTrayIcon withTip(nullptr);
    withTip.SetToolTip("tip");
    withTip.setActive(true);
    shell.calls.clear();
    QApplication::processEvents();
    EXPECT_TRUE(shell.calls.empty()) << "nothing posted when the tooltip was there";
}

TEST_F(TrayIconTest, ARefusedAddLeavesTheIconActive) {
    shell.result = false;
    TTrayIcon tray(nullptr);
    tray.SetToolTip("tip");
    tray.setActive(true);
    EXPECT_TRUE(tray.Active());
}

TEST_F(TrayIconTest, IconIsCopiedAndShownAtOnce) {
    TTrayIcon tray(nullptr);
    tray.setActive(true);
    {
        QPixmap red(16, 16);
        red.fill(Qt::red);
        const TIcon picture{QIcon(red)};
        tray.SetIcon(picture);
    }
    ASSERT_THAT(commands(), ElementsAre(Command::Add, Command::Modify));
    EXPECT_FALSE(tray.Icon().Empty()) << "the picture outlives the caller's";
    EXPECT_FALSE(iconFromHandle(shell.calls[1].data.icon).isNull());
}

TEST_F(TrayIconTest, MouseMessagesRaiseTheirEventsInTheShellsOrder) {
    TTrayIcon tray(nullptr);
    std::vector<std::string> events;
    tray.OnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &tray);
        events.push_back("click");
    };
    tray.OnDblClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &tray);
        events.push_back("double click");
    };
    tray.OnRightClick = [&](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers shift, int,
                            int) {
        EXPECT_EQ(button, Qt::RightButton);
        EXPECT_EQ(shift, Qt::NoModifier);
        events.push_back("right click");
    };
    click(tray, {LeftButtonUpMessage, LeftButtonDoubleClickMessage, LeftButtonUpMessage,
                 MouseMoveMessage, MiddleButtonUpMessage, RightButtonUpMessage});
    EXPECT_THAT(events, ElementsAre("click", "double click", "click", "right click"));
}

TEST_F(TrayIconTest, UnassignedEventsAreSkipped) {
    TTrayIcon tray(nullptr);
    click(tray, {LeftButtonUpMessage, LeftButtonDoubleClickMessage, RightButtonUpMessage});
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(TrayIconTest, RightClickShowsTheMenuBeforeTheEvent) {
    QWidget owner;
    auto* tray = new TTrayIcon(&owner);
    QMenu menu(&owner);
    menu.addAction(QStringLiteral("Quit"));
    tray->PopupMenu = &menu;
    bool menuShownFirst = false;
    tray->OnRightClick = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        menuShownFirst = menu.isVisible();
    };
    click(*tray, {RightButtonUpMessage});
    EXPECT_TRUE(menuShownFirst);
    menu.close();
}

TEST_F(TrayIconTest, AHostThatDrawsTheMenuGetsItAndTheRightClickEventRunsBeforeItReadsIt) {
    QWidget owner;
    auto* tray = new TTrayIcon(&owner);
    QMenu menu(&owner);
    menu.addAction(QStringLiteral("Quit"));
    tray->PopupMenu = &menu;
    tray->setActive(true);
    EXPECT_EQ(shell.menu, &menu);
    bool rightClick = false;
    tray->OnRightClick = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        rightClick = true;
    };
    sendMessage(tray->Window(), TTrayIcon::CallbackMessage, 0, ContextMenuMessage);
    EXPECT_TRUE(rightClick) << "handled before the send returns";
    EXPECT_FALSE(menu.isVisible()) << "the host shows the menu, not we";
}

TEST_F(TrayIconTest, AHandlerErrorIsShownAndTheNextMessageStillArrives) {
    TTrayIcon tray(nullptr);
    int clicks = 0;
    tray.OnClick = [&](QObject*) {
        if (++clicks == 1) {
            throw NumberFormatError("'x' is not a valid integer value");
        }
    };
    click(tray, {LeftButtonUpMessage, LeftButtonUpMessage});
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(boxes.texts(), ElementsAre("'x' is not a valid integer value"));
}

TEST_F(TrayIconTest, MessagesToAFreedWindowAreDropped) {
    WindowHandle window = 0;
    int clicks = 0;
    {
        TTrayIcon tray(nullptr);
        tray.OnClick = [&](QObject*) { ++clicks; };
        window = tray.Window();
        ASSERT_TRUE(postMessage(window, TTrayIcon::CallbackMessage, 0, LeftButtonUpMessage));
    }
    QApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(postMessage(window, TTrayIcon::CallbackMessage, 0, LeftButtonUpMessage));
}

} // namespace
} // namespace fenra
