// Which tray host the desktop runs, watched for the whole run: hosts often start after the
// programs of the session, and restart when the panel does.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusServiceWatcher;

namespace fenra {

class X11TraySelectionWatch;

enum class TrayHostKind {
    None,
    /// A StatusNotifierItem watcher with a host on the session bus (KDE, GNOME's AppIndicator
    /// extension, Cinnamon, LXQt, waybar).
    StatusNotifier,
    /// An XEmbed system tray owning the screen's `_NET_SYSTEM_TRAY_S<n>` selection.
    XEmbed,
};

class TrayHostWatch final : public QObject {
    Q_OBJECT
public:
    /// The watch of the session bus and the X screen of this process.
    static TrayHostWatch& instance();

    /// Watches `bus` and, on X11, the screen's XEmbed tray.
    explicit TrayHostWatch(const QDBusConnection& bus, QObject* parent = nullptr);

    /// A StatusNotifierItem host is preferred where the desktop runs both kinds.
    TrayHostKind kind() const;
    QDBusConnection bus() const { return m_bus; }

signals:
    /// The kind changed, or the StatusNotifierItem watcher was replaced by another process:
    /// either way an icon has to be shown anew.
    void changed();

private slots:
    void hostRegistered();
    void hostUnregistered();

private:
    bool watcherHasHost() const;
    void watcherOwnerChanged(const QString& newOwner);
    void setState(bool statusNotifierHost, bool xembedOwned);

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher;
    X11TraySelectionWatch* m_xembedTray;
    bool m_statusNotifierHost = false;
    bool m_xembedOwned = false;
};

} // namespace fenra
