#include "desktop/tray_icon.h"

#include "desktop/application.h"
#include "desktop/desktop.h"

#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace fenra {

namespace {
constexpr std::uint32_t AllMembersValid = NotifyMessageValid | NotifyIconValid | NotifyTipValid;
}

TTrayIcon::TTrayIcon(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("TrayIcon"));
    window_ = AllocateMessageWindow([this](WindowMessage& message) { TrayWindowProc(message); });
}

TTrayIcon::~TTrayIcon() {
    if (active_) {
        RemoveFromTray();
    }
    DeallocateMessageWindow(window_);
}

void TTrayIcon::SetActive(bool value) {
    if (value == active_) {
        return;
    }
    active_ = value;
    if (value) {
        AddToTray();
    } else {
        RemoveFromTray();
    }
}

void TTrayIcon::SetShowDesigning(bool) {}

void TTrayIcon::SetIcon(const TIcon& picture) {
    if (&picture == &icon_) {
        return;
    }
    icon_.Assign(picture);
    UpdateInTray();
}

void TTrayIcon::SetToolTip(std::string_view text) {
    toolTip_ = text.substr(0, MaxToolTipLength);
    UpdateInTray();
}

void TTrayIcon::FillNotifyData() {
    notifyData_.size = NotifyIconDataSize;
    notifyData_.window = window_;
    notifyData_.identifier = 0;
    notifyData_.flags = AllMembersValid;
    notifyData_.callbackMessage = CallbackMessage;
    notifyData_.icon = icon_.Handle();
    notifyData_.tip.fill('\0');
    std::copy_n(toolTip_.begin(), std::min(toolTip_.size(), notifyData_.tip.size() - 1),
                notifyData_.tip.begin());
}

bool TTrayIcon::AddToTray() {
    FillNotifyData();
    const bool added = ShellNotifyIcon(NotifyIconCommand::Add, notifyData_);
    ShellNotifyIconMenu(window_, notifyData_.identifier, PopupMenu);
    // Active may be set before the tooltip; the posted message brings the later tooltip along.
    if (toolTip_.empty()) {
        PostMessage(window_, ReapplyToolTipMessage, 0, 0);
    }
    return added;
}

bool TTrayIcon::UpdateInTray() {
    FillNotifyData();
    return !active_ || ShellNotifyIcon(NotifyIconCommand::Modify, notifyData_);
}

bool TTrayIcon::RemoveFromTray() {
    return ShellNotifyIcon(NotifyIconCommand::Delete, notifyData_);
}

void TTrayIcon::TrayWindowProc(WindowMessage& message) {
    if (message.message == ReapplyToolTipMessage) {
        SetToolTip(std::string(toolTip_));
        return;
    }
    if (message.message != CallbackMessage) {
        DefWindowProc(message);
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
        HandleRightClick(true);
        break;
    case ContextMenuMessage:
        HandleRightClick(false);
        break;
    default:
        break;
    }
}

void TTrayIcon::HandleRightClick(bool popUp) {
    const QPoint cursor = GetCursorPos();
    if (PopupMenu != nullptr) {
        SetForegroundWindow(qobject_cast<QWidget*>(parent()));
        Application().ProcessMessages();
        if (popUp) {
            PopupMenu->popup(cursor);
        }
    }
    if (OnRightClick) {
        OnRightClick(this, Qt::RightButton, Qt::NoModifier, cursor.x(), cursor.y());
    }
}

} // namespace fenra
