/*
 * Carries out Windows-style notify icon calls with QSystemTrayIcon. ShellNotifyIcon adds, changes
 * or deletes an entry of shownIcons(), which is keyed by window and identifier and owns the tray
 * icons. A click on a tray icon comes back as a message posted to its window, with the identifier
 * and the matching mouse message as parameters. While a ShellNotifyRecorder is active, calls are
 * only recorded and it supplies the result.
 */
#include "platform/gui/shell_notify_icon.h"

#include "platform/core/code_page.h"

#include <QSystemTrayIcon>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace fenra {

namespace {

ShellNotifyRecorder* recorder = nullptr;

std::int32_t mouseMessageOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return LeftButtonUpMessage;
    case QSystemTrayIcon::DoubleClick:
        return LeftButtonDoubleClickMessage;
    case QSystemTrayIcon::Context:
        return RightButtonUpMessage;
    case QSystemTrayIcon::MiddleClick:
        return MiddleButtonUpMessage;
    case QSystemTrayIcon::Unknown:
        break;
    }
    // An unknown reason is reported as a mouse move, so it is not mistaken for a click.
    return MouseMoveMessage;
}

// One desktop tray icon, and where its clicks go.
struct ShownIcon {
    QSystemTrayIcon tray;
    WindowHandle window = 0;
    std::uint32_t identifier = 0;
    std::uint32_t callbackMessage = 0;
    bool callbackValid = false;

    // Takes over only the fields whose flag is set: a Modify with just NotifyTipValid leaves the
    // icon and the callback as they were.
    void apply(const NotifyIconData& data) {
        if ((data.flags & NotifyMessageValid) != 0) {
            callbackMessage = data.callbackMessage;
            callbackValid = true;
        }
        if ((data.flags & NotifyIconValid) != 0) {
            tray.setIcon(IconFromHandle(data.icon));
        }
        if ((data.flags & NotifyTipValid) != 0) {
            // The tip may fill its array without a final NUL, so strnlen stops at the array's end.
            const std::string_view tip(data.tip.data(),
                                       ::strnlen(data.tip.data(), data.tip.size()));
            tray.setToolTip(QString::fromStdString(Cp1252ToUtf8(tip)));
        }
    }

    void activated(QSystemTrayIcon::ActivationReason reason) const {
        // Until some Add or Modify has given a callback message, clicks are dropped.
        if (callbackValid) {
            PostMessage(window, callbackMessage, identifier, mouseMessageOf(reason));
        }
    }
};

using IconKey = std::pair<WindowHandle, std::uint32_t>;

std::map<IconKey, std::unique_ptr<ShownIcon>>& shownIcons() {
    static std::map<IconKey, std::unique_ptr<ShownIcon>> icons;
    return icons;
}

bool add(const NotifyIconData& data) {
    const IconKey key{data.window, data.identifier};
    // A second Add for the same window and identifier fails and leaves the shown icon as it is;
    // changes go through Modify.
    if (shownIcons().contains(key)) {
        return false;
    }
    auto icon = std::make_unique<ShownIcon>();
    icon->window = data.window;
    icon->identifier = data.identifier;
    icon->apply(data);
    // The pointer stays valid after the move into the map, as only the ownership moves. The tray
    // is both sender and context of the connection, which therefore ends with the ShownIcon.
    ShownIcon* shown = icon.get();
    QObject::connect(
        &icon->tray, &QSystemTrayIcon::activated, &icon->tray,
        [shown](QSystemTrayIcon::ActivationReason reason) { shown->activated(reason); });
    icon->tray.show();
    shownIcons().emplace(key, std::move(icon));
    return true;
}

bool modify(const NotifyIconData& data) {
    const auto icon = shownIcons().find({data.window, data.identifier});
    if (icon == shownIcons().end()) {
        return false;
    }
    icon->second->apply(data);
    return true;
}

bool remove(const NotifyIconData& data) {
    // Erasing the entry destroys its tray icon too, which takes it off the desktop.
    return shownIcons().erase({data.window, data.identifier}) == 1;
}

} // namespace

bool ShellNotifyIcon(NotifyIconCommand command, const NotifyIconData& data) {
    if (recorder != nullptr) {
        recorder->calls.push_back({command, data});
        return recorder->result;
    }
    // Checked after the recorder, so a recorded call may carry a wrong size and still get the
    // recorder's result.
    if (data.size != NotifyIconDataSize) {
        return false;
    }
    switch (command) {
    case NotifyIconCommand::Add:
        return add(data);
    case NotifyIconCommand::Modify:
        return modify(data);
    case NotifyIconCommand::Delete:
        return remove(data);
    }
    return false;
}

ShellNotifyRecorder::ShellNotifyRecorder() {
    recorder = this;
}

ShellNotifyRecorder::~ShellNotifyRecorder() {
    recorder = nullptr;
}

} // namespace fenra
