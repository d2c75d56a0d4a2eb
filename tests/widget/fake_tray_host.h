// A desktop's tray on a private session bus: a StatusNotifierItem watcher as KDE's panel runs
// it, and the calls a host makes of an item and its menu.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantMap>

namespace fenra::test {

/// dbus-daemon on a socket in a private folder, for as long as the object lives.
class PrivateBus final {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const QString& address() const { return m_address; }
    /// A new connection of this process to the bus, closed with the bus.
    QDBusConnection connect(const QString& name) const;

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    mutable QStringList m_connections;
};

/// org.kde.StatusNotifierWatcher on a thread of its own, so that it answers the blocking calls
/// the program makes of it. Gone from the bus when destroyed.
class FakeStatusNotifierWatcher final {
public:
    /// `withHost` false: a watcher whose panel is not up yet.
    FakeStatusNotifierWatcher(const PrivateBus& bus, bool withHost);
    ~FakeStatusNotifierWatcher();
    FakeStatusNotifierWatcher(const FakeStatusNotifierWatcher&) = delete;
    FakeStatusNotifierWatcher& operator=(const FakeStatusNotifierWatcher&) = delete;

private:
    QString m_connectionName;
    QThread m_thread;
    QObject m_context;
    QObject* m_watcher = nullptr;
};

/// Counts a D-Bus signal as it reaches a host, and keeps what it carried.
class SignalCounter final : public QObject {
    Q_OBJECT
public:
    int count() const { return static_cast<int>(m_signals.size()); }
    const QList<QDBusMessage>& received() const { return m_signals; }

public slots:
    void receive(const QDBusMessage& message) { m_signals.append(message); }

private:
    QList<QDBusMessage> m_signals;
};

/// What a panel reads and calls of the items the watcher knows.
class StatusNotifierHost final {
public:
    explicit StatusNotifierHost(const PrivateBus& bus);
    ~StatusNotifierHost();
    StatusNotifierHost(const StatusNotifierHost&) = delete;
    StatusNotifierHost& operator=(const StatusNotifierHost&) = delete;

    /// Tells the watcher that a host is there, as a panel does once it is up.
    void registerWithWatcher();
    /// The services the watcher has registered, as it lists them.
    QStringList items() const;
    /// The single item the watcher knows, once it has registered one; empty after a timeout.
    QString waitForItem() const;

    /// The reply to a method call, waited for with the event loop running.
    QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments = {}) const;
    /// The same call, not waited for.
    QDBusPendingCall send(const QString& service, const QString& path, const QString& interface,
                          const QString& method, const QVariantList& arguments = {}) const;
    /// All properties of `interface` at `path`, as GetAll gives them.
    QVariantMap properties(const QString& service, const QString& path,
                           const QString& interface) const;
    /// "method Name", "signal Name" and "property Name" of `interface` at `path`, as
    /// introspection lists them.
    QStringList members(const QString& service, const QString& path,
                        const QString& interface) const;
    /// Counts `signal` of `interface` sent by `service`.
    void watchSignal(const QString& service, const QString& interface, const QString& signal,
                     SignalCounter& counter) const;

private:
    QString m_connectionName;
    QDBusConnection m_connection;
};

} // namespace fenra::test
