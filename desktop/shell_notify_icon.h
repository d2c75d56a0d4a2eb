// The notification area of the task bar: icons added, modified and deleted through one call,
// with mouse actions coming back as callback messages to a message window.
#pragma once

#include "desktop/icon.h"
#include "desktop/message_window.h"

#include <array>
#include <cstdint>
#include <vector>

class QMenu;

namespace fenra {

/// The notification record in its first, 88-byte form.
struct NotifyIconData {
    std::uint32_t size = 0;
    WindowHandle window = 0;
    std::uint32_t identifier = 0;
    std::uint32_t flags = 0;
    std::uint32_t callbackMessage = 0;
    IconHandle icon = 0;
    /// Windows-1252, zero-terminated.
    std::array<char, 64> tip{};
};
static_assert(sizeof(NotifyIconData) == 88, "the notification record is 88 bytes");

inline constexpr std::uint32_t NotifyIconDataSize = 88;

// Which members of the record are valid.
inline constexpr std::uint32_t NotifyMessageValid = 1;
inline constexpr std::uint32_t NotifyIconValid = 2;
inline constexpr std::uint32_t NotifyTipValid = 4;

enum class NotifyIconCommand : std::uint32_t { Add = 0, Modify = 1, Delete = 2 };

// The mouse messages a callback message carries in its lParam.
inline constexpr std::int32_t MouseMoveMessage = 512;
inline constexpr std::int32_t LeftButtonUpMessage = 514;
inline constexpr std::int32_t LeftButtonDoubleClickMessage = 515;
inline constexpr std::int32_t RightButtonUpMessage = 517;
inline constexpr std::int32_t MiddleButtonUpMessage = 520;
/// A tray host that draws the icon's menu itself is about to show it; sent, not posted, so that
/// what the program does first is done before the host reads the menu.
inline constexpr std::int32_t ContextMenuMessage = 123;

/// Adds, changes or removes the icon named by the record's window and identifier. Adding an icon
/// that is there, or changing or removing one that is not, fails. A click on the icon posts the
/// record's callback message to its window: wParam the identifier, lParam the mouse message, in
/// the order the desktop reports them (a double click comes as a click, then the double click).
bool shellNotifyIcon(NotifyIconCommand command, const NotifyIconData& data);

/// Gives the icon's menu to a host that draws menus itself (StatusNotifierItem with DBusMenu);
/// an XEmbed tray leaves the menu to the program. Null takes it back. False for an unknown icon.
bool shellNotifyIconMenu(WindowHandle window, std::uint32_t identifier, QMenu* menu);

/// While alive, calls are logged instead of reaching the desktop, and answered with `result`.
class ShellNotifyRecorder final {
public:
    struct Call {
        NotifyIconCommand command;
        NotifyIconData data;
    };

    ShellNotifyRecorder();
    ~ShellNotifyRecorder();
    ShellNotifyRecorder(const ShellNotifyRecorder&) = delete;
    ShellNotifyRecorder& operator=(const ShellNotifyRecorder&) = delete;

    std::vector<Call> calls;
    /// The menu given last.
    QMenu* menu = nullptr;
    bool result = true;
};

} // namespace fenra
