/*
 * Gives tray tests a D-Bus session of their own: a private dbus-daemon, a fake
 * StatusNotifierWatcher on it, and a host that queries the watcher and the program's tray item.
 * The bus must exist first, as watcher and host open their connections through it. The watcher
 * answers from its own thread, so a caller that blocks the test's thread still gets a reply. The
 * host's blocking calls instead keep the calling thread's events running while they wait.
 */
#include "tests/widget/fake_tray_host.h"

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

namespace fenra::test {

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
constexpr int Patience = 5000;

// As a session bus, but on a socket in a private folder, and open to every test peer.
const char* const BusConfiguration = "<busconfig>\n"
                                     "  <type>session</type>\n"
                                     "  <listen>unix:dir=%1</listen>\n"
                                     "  <auth>EXTERNAL</auth>\n"
                                     "  <policy context=\"default\">\n"
                                     "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                                     "    <allow eavesdrop=\"true\"/>\n"
                                     "    <allow own=\"*\"/>\n"
                                     "  </policy>\n"
                                     "</busconfig>\n";

// Qt keeps connections by name for the whole process, and connectToBus with a name in use hands
// back the old connection. One counter serves all roles, so a first watcher and then a host get
// fenra-test-watcher-1 and fenra-test-host-2.
QString uniqueConnectionName(const char* role) {
    static std::atomic<int> connections = 0;
    return QStringLiteral("fenra-test-%1-%2").arg(QLatin1String(role)).arg(++connections);
}

} // namespace

PrivateBus::PrivateBus() {
    const QString config = m_folder.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "no bus configuration";
        return;
    }
    file.write(QString::fromLatin1(BusConfiguration).arg(m_folder.path()).toUtf8());
    file.close();
    // Without forking, the daemon stays this process's child, so terminate() in the destructor
    // reaches it. The address goes to descriptor 1, standard output, where the loop below picks it
    // up.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                    QStringLiteral("--config-file=") + config});
    // Output may arrive in pieces, so this waits for a whole line. It also ends when nothing comes
    // within the limit or the daemon exits, which can leave the address empty.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(Patience)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty()) {
        ADD_FAILURE() << "dbus-daemon did not start";
    }
}

PrivateBus::~PrivateBus() {
    for (const QString& name : m_connections) {
        QDBusConnection::disconnectFromBus(name);
    }
    m_daemon.terminate();
    m_daemon.waitForFinished(Patience);
}

// Records the name so that the destructor can close it before the daemon stops. The list has no
// lock: the watcher calls this from its own thread, but its constructor holds the calling thread
// until that is done.
QDBusConnection PrivateBus::connect(const QString& name) const {
    m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

/// The watcher's interface, as KDE's watcher implements it.
class WatcherAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
public:
    WatcherAdaptor(QObject* watcher, const QDBusConnection& bus, bool withHost)
        : QDBusAbstractAdaptor(watcher),
          m_owners(
              new QDBusServiceWatcher({}, bus, QDBusServiceWatcher::WatchForUnregistration, this)),
          m_host(withHost) {
        connect(m_owners, &QDBusServiceWatcher::serviceUnregistered, this,
                [this](const QString& service) {
                    m_owners->removeWatchedService(service);
                    m_items.removeAll(service);
                    emit StatusNotifierItemUnregistered(service);
                });
    }

    QStringList RegisteredStatusNotifierItems() const { return m_items; }
    bool IsStatusNotifierHostRegistered() const { return m_host; }
    int ProtocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message) {
        // An item may name its bus name or only its path; the sender owns it.
        const QString item = service.startsWith(u'/') ? message.service() + service : service;
        // The part before the first slash is the bus name: /Tray registered by :1.7 is listed as
        // :1.7/Tray and watched as :1.7. A name without a slash is taken whole.
        m_owners->addWatchedService(item.section(u'/', 0, 0));
        m_items.append(item);
        emit StatusNotifierItemRegistered(item);
    }

    void RegisterStatusNotifierHost(const QString&) {
        m_host = true;
        emit StatusNotifierHostRegistered();
    }

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

private:
    QDBusServiceWatcher* m_owners;
    QStringList m_items;
    bool m_host;
};

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher(const PrivateBus& bus, bool withHost)
    : m_connectionName(uniqueConnectionName("watcher")) {
    m_thread.start();
    m_context.moveToThread(&m_thread);
    // m_context lives on the watcher's thread, so the lambda runs there and the objects it makes
    // belong to that thread. Blocking keeps the arguments captured by reference alive and has the
    // setup finished before the constructor returns.
    QMetaObject::invokeMethod(
        &m_context,
        [&] {
            QDBusConnection connection = bus.connect(m_connectionName);
            m_watcher = new QObject;
            new WatcherAdaptor(m_watcher, connection, withHost);
            // The object goes on the bus before the name, so a client that reacts to the name
            // finds the object there.
            connection.registerObject(WatcherPath, m_watcher, QDBusConnection::ExportAdaptors);
            connection.registerService(WatcherService);
        },
        Qt::BlockingQueuedConnection);
}

// Undoes the setup on the thread that owns m_watcher, then ends that thread's event loop and
// waits, as a QThread must not be destroyed while it runs.
FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher() {
    QMetaObject::invokeMethod(
        &m_context,
        [this] {
            QDBusConnection connection(m_connectionName);
            connection.unregisterService(WatcherService);
            connection.unregisterObject(WatcherPath);
            delete m_watcher;
            QDBusConnection::disconnectFromBus(m_connectionName);
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

StatusNotifierHost::StatusNotifierHost(const PrivateBus& bus)
    : m_connectionName(uniqueConnectionName("host")), m_connection(bus.connect(m_connectionName)) {}

StatusNotifierHost::~StatusNotifierHost() {
    QDBusConnection::disconnectFromBus(m_connectionName);
}

QDBusMessage StatusNotifierHost::call(const QString& service, const QString& path,
                                      const QString& interface, const QString& method,
                                      const QVariantList& arguments) const {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // The program lives on this thread: it answers while we wait.
    return m_connection.call(message, QDBus::BlockWithGui, Patience);
}

QDBusPendingCall StatusNotifierHost::send(const QString& service, const QString& path,
                                          const QString& interface, const QString& method,
                                          const QVariantList& arguments) const {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return m_connection.asyncCall(message, Patience);
}

void StatusNotifierHost::registerWithWatcher() {
    call(WatcherService, WatcherPath, WatcherService, QStringLiteral("RegisterStatusNotifierHost"),
         {m_connection.baseService()});
}

QStringList StatusNotifierHost::items() const {
    const QDBusMessage reply = call(
        WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"), {WatcherService, QStringLiteral("RegisteredStatusNotifierItems")});
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return {};
    }
    // Properties.Get wraps its value in a D-Bus variant, hence the extra step through QDBusVariant
    // to the string list.
    return qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant().toStringList();
}

// Polls the watcher until exactly one item is listed. If there are still none, or several, when
// the time is up, the result is an empty string.
QString StatusNotifierHost::waitForItem() const {
    QStringList known;
    const bool one = QTest::qWaitFor(
        [&] {
            known = items();
            return known.size() == 1;
        },
        Patience);
    return one ? known.first() : QString();
}

QVariantMap StatusNotifierHost::properties(const QString& service, const QString& path,
                                           const QString& interface) const {
    const QDBusMessage reply =
        call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("GetAll"), {interface});
    // The map arrives still marshalled, as a QDBusArgument, which qdbus_cast unpacks.
    return qdbus_cast<QVariantMap>(reply.arguments().value(0));
}

// Cuts the interface's own section out of the introspection XML, so that members of other
// interfaces at the path stay out. A method element named Activate gives "method Activate"; an
// interface that is not found gives an empty list.
QStringList StatusNotifierHost::members(const QString& service, const QString& path,
                                        const QString& interface) const {
    const QDBusMessage reply =
        call(service, path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
             QStringLiteral("Introspect"));
    const QString xml = reply.arguments().value(0).toString();
    const qsizetype start = xml.indexOf(QStringLiteral("<interface name=\"%1\">").arg(interface));
    if (start < 0) {
        return {};
    }
    const QString section =
        xml.mid(start, xml.indexOf(QStringLiteral("</interface>"), start) - start);
    static const QRegularExpression member(
        QStringLiteral("<(method|signal|property) name=\"(\\w+)\""));
    QStringList found;
    for (const QRegularExpressionMatch& match : member.globalMatch(section)) {
        found.append(match.captured(1) + u' ' + match.captured(2));
    }
    return found;
}

void StatusNotifierHost::watchSignal(const QString& service, const QString& interface,
                                     const QString& signal, SignalCounter& counter) const {
    // connect() is not const, so it is called on a copy, which shares the same bus connection. The
    // empty path matches signals from any object of the service, and the slot takes the whole
    // message, whatever arguments the signal has.
    QDBusConnection(m_connection)
        .connect(service, {}, interface, signal, &counter, SLOT(receive(QDBusMessage)));
}

} // namespace fenra::test

#include "fake_tray_host.moc"
