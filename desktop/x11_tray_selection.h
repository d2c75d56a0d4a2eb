// The XEmbed system tray of the X screen, found through the selection its owner holds and
// followed by the X events that tell of a new owner or of its end.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

namespace fenra {

/// Watches the tray selection without polling: a new tray announces itself with a MANAGER
/// message on the root window, and the owner's window is watched for its destruction.
class X11TraySelectionWatch final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    /// Off X11 it watches nothing and the tray stays absent.
    explicit X11TraySelectionWatch(QObject* parent = nullptr);
    ~X11TraySelectionWatch() override;

    /// Whether a window owns `_NET_SYSTEM_TRAY_S<n>` for this process's screen.
    bool isOwned() const { return m_owner != 0; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void ownerChanged();

private:
    void findOwner();

    std::uint32_t m_selection = 0;
    std::uint32_t m_manager = 0;
    std::uint32_t m_owner = 0;
};

} // namespace fenra
