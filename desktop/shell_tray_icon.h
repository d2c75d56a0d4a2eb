// TTrayIcon: one icon with a tooltip in the notification area, its mouse actions turned into
// events and a pop-up menu.
#pragma once

#include "desktop/icon.h"
#include "desktop/message_window.h"
#include "desktop/shell_notify_icon.h"

#include <QObject>
#include <functional>
#include <string>
#include <string_view>

class QMenu;

namespace fenra {

class TTrayIcon final : public QObject {
    Q_OBJECT
public:
    using NotifyEvent = std::function<void(QObject* sender)>;
    using MouseEvent = std::function<void(QObject* sender, Qt::MouseButton button,
                                          Qt::KeyboardModifiers shift, int x, int y)>;

    /// The shell's callback message, and the message that applies the tooltip again.
    static constexpr std::uint32_t CallbackMessage = UserMessage + 1;
    static constexpr std::uint32_t ReapplyToolTipMessage = UserMessage + 2;
    static constexpr std::size_t MaxToolTipLength = 62;

    explicit TTrayIcon(QObject* owner);
    ~TTrayIcon() override;
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    bool Active() const { return active_; }
    void setActive(bool value);

    /// Fenra has no form designer, so the component is never in design mode: the value is
    /// always false and writing it is ignored.
    bool showDesigning() const { return false; }
    void setShowDesigning(bool value);

    const TIcon& Icon() const { return icon_; }
    /// Copies the picture: the caller may discard its own right after.
    void SetIcon(const TIcon& picture);

    /// Windows-1252.
    const std::string& ToolTip() const { return toolTip_; }
    void SetToolTip(std::string_view text);

    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    MouseEvent OnRightClick;
    /// Not owned. Given to the tray host with the icon, for hosts that draw the menu themselves.
    QMenu* PopupMenu = nullptr;

    /// The hidden window that receives the shell's messages.
    WindowHandle Window() const { return window_; }

private:
    void fillNotifyData();
    bool addToTray();
    bool updateInTray();
    bool removeFromTray();
    void trayWindowProc(WindowMessage& message);
    /// `popUp` false: the host shows the menu itself.
    void handleRightClick(bool popUp);

    NotifyIconData notifyData_{};
    TIcon icon_;
    std::string toolTip_;
    WindowHandle window_ = 0;
    bool active_ = false;
};

} // namespace fenra
