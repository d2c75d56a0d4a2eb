/*
 * Turns one tray icon's properties into notification records and its callback messages into
 * events. Setting the picture or the tooltip stores it, rebuilds the whole record and, while the
 * icon is active, sends it as a change; activation sends the same kind of record as an addition.
 * Answers come to a message window of its own through trayWindowProc, which calls the event
 * handlers that are set.
 */
#include "desktop/shell_tray_icon.h"

#include "desktop/desktop.h"

#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace fenra {

namespace {
constexpr std::uint32_t AllMembersValid = NotifyMessageValid | NotifyIconValid | NotifyTipValid;
}

TTrayIcon::TTrayIcon(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("TrayIcon"));
    window_ = allocateMessageWindow([this](WindowMessage& message) { trayWindowProc(message); });
}

// The icon goes before the window, so that no shown icon names a freed window.
TTrayIcon::~TTrayIcon() {
    if (active_) {
        removeFromTray();
    }
    deallocateMessageWindow(window_);
}

void TTrayIcon::setActive(bool value) {
    if (value == active_) {
        return;
    }
    active_ = value;
    if (value) {
        addToTray();
    } else {
        removeFromTray();
    }
}

void TTrayIcon::setShowDesigning(bool) {}

void TTrayIcon::SetIcon(const TIcon& picture) {
    if (&picture == &icon_) {
        return;
    }
    icon_.assign(picture);
    updateInTray();
}

void TTrayIcon::SetToolTip(std::string_view text) {
    toolTip_ = text.substr(0, MaxToolTipLength);
    updateInTray();
}

void TTrayIcon::fillNotifyData() {
    notifyData_.size = NotifyIconDataSize;
    notifyData_.window = window_;
    notifyData_.identifier = 0;
    notifyData_.flags = AllMembersValid;
    notifyData_.callbackMessage = CallbackMessage;
    notifyData_.icon = icon_.Handle();
    notifyData_.tip.fill('\0');
    // A 70-byte tooltip was already cut to 62 by SetToolTip; the limit of 63 here keeps the last
    // byte zero in any case.
    std::copy_n(toolTip_.begin(), std::min(toolTip_.size(), notifyData_.tip.size() - 1),
                notifyData_.tip.begin());
}

bool TTrayIcon::addToTray() {
    fillNotifyData();
    const bool added = shellNotifyIcon(NotifyIconCommand::Add, notifyData_);
    // This class hands the menu over only here: a PopupMenu set while the icon is active reaches a
    // host that draws menus at the next activation.
    shellNotifyIconMenu(window_, notifyData_.identifier, PopupMenu);
    // Active may be set before the tooltip; the posted message brings the later tooltip along.
    if (toolTip_.empty()) {
        postMessage(window_, ReapplyToolTipMessage, 0, 0);
    }
    return added;
}

bool TTrayIcon::updateInTray() {
    fillNotifyData();
    // An inactive icon counts as updated: addToTray fills the record afresh from the fields later.
    return !active_ || shellNotifyIcon(NotifyIconCommand::Modify, notifyData_);
}

bool TTrayIcon::removeFromTray() {
    return shellNotifyIcon(NotifyIconCommand::Delete, notifyData_);
}

void TTrayIcon::trayWindowProc(WindowMessage& message) {
    if (message.message == ReapplyToolTipMessage) {
        SetToolTip(std::string(toolTip_));
        return;
    }
    if (message.message != CallbackMessage) {
        defWindowProc(message);
        return;
    }
    switch (message.lParam) {
    case LeftButtonUpMessage:
        if (OnClick) {
            OnClick(this);
        }
        break;
    case LeftButtonDoubleClickMessage:
        if (OnDblClick) {
            OnDblClick(this);
        }
        break;
    case RightButtonUpMessage:
        handleRightClick(true);
        break;
    case ContextMenuMessage:
        handleRightClick(false);
        break;
    default:
        break;
    }
}

void TTrayIcon::handleRightClick(bool popUp) {
    // Read before events are processed, so the menu and OnRightClick get the place the pointer had
    // when handling began.
    const QPoint cursor = getCursorPos();
    if (PopupMenu != nullptr) {
        setForegroundWindow(qobject_cast<QWidget*>(parent()));
        QCoreApplication::processEvents();
        if (popUp) {
            // popup returns without waiting for a choice, so OnRightClick below does not wait for
            // the menu to close.
            PopupMenu->popup(cursor);
        }
    }
    if (OnRightClick) {
        OnRightClick(this, Qt::RightButton, Qt::NoModifier, cursor.x(), cursor.y());
    }
}

} // namespace fenra
