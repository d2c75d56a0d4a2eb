/*
 * Tracks which kind of tray can show an icon at the moment and emits changed() when users of the
 * answer must act. The StatusNotifier watcher on the session bus and the X11 tray selection each
 * feed one flag, and kind() derives the answer from both, preferring StatusNotifier.
 */
#include "desktop/tray_host.h"

#include "desktop/x11_tray_selection.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace fenra {

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
// A watcher that does not answer at once is treated as absent until it announces a host.
constexpr int WatcherTimeout = 1000;

} // namespace

TrayHostWatch& TrayHostWatch::instance() {
    // Never deleted, so it is not torn down among the statics at exit, when the application object
    // may be gone.
    static TrayHostWatch* watch = new TrayHostWatch(QDBusConnection::sessionBus());
    return *watch;
}

TrayHostWatch::TrayHostWatch(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus),
      m_watcher(new QDBusServiceWatcher(WatcherService, m_bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this)),
      m_xembedTray(new X11TraySelectionWatch(this)) {
    // The subscriptions come before the first query, so a host that registers in between is not
    // missed.
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                watcherOwnerChanged(newOwner);
            });
    m_bus.connect(WatcherService, WatcherPath, WatcherService,
                  QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(hostRegistered()));
    m_bus.connect(WatcherService, WatcherPath, WatcherService,
                  QStringLiteral("StatusNotifierHostUnregistered"), this, SLOT(hostUnregistered()));
    // Both flags are set directly, so construction emits no changed().
    m_statusNotifierHost = watcherHasHost();
    m_xembedOwned = m_xembedTray->isOwned();
    connect(m_xembedTray, &X11TraySelectionWatch::ownerChanged, this,
            [this] { setState(m_statusNotifierHost, m_xembedTray->isOwned()); });
}

TrayHostKind TrayHostWatch::kind() const {
    if (m_statusNotifierHost) {
        return TrayHostKind::StatusNotifier;
    }
    return m_xembedOwned ? TrayHostKind::XEmbed : TrayHostKind::None;
}

bool TrayHostWatch::watcherHasHost() const {
    // Asking the bus first avoids a call to a name without an owner, which could make the bus
    // start a service.
    if (!m_bus.isConnected() || !m_bus.interface()->isServiceRegistered(WatcherService)) {
        return false;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << WatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // Blocks the caller for at most a second; an error or a timeout counts as no host.
    const QDBusMessage reply = m_bus.call(get, QDBus::Block, WatcherTimeout);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toBool();
}

void TrayHostWatch::watcherOwnerChanged(const QString& newOwner) {
    // Does not use setState(), which would stay silent when one watcher with a host replaces
    // another, as kind() is StatusNotifier before and after.
    const bool hadHost = m_statusNotifierHost;
    m_statusNotifierHost = !newOwner.isEmpty() && watcherHasHost();
    // A new owner with a host is a new watcher that knows nothing of our icon.
    if (hadHost || m_statusNotifierHost) {
        emit changed();
    }
}

void TrayHostWatch::hostRegistered() {
    setState(true, m_xembedOwned);
}

void TrayHostWatch::hostUnregistered() {
    // Another host may still be registered, so the watcher is asked again.
    setState(watcherHasHost(), m_xembedOwned);
}

void TrayHostWatch::setState(bool statusNotifierHost, bool xembedOwned) {
    const TrayHostKind before = kind();
    m_statusNotifierHost = statusNotifierHost;
    m_xembedOwned = xembedOwned;
    // The kinds are compared, not the flags: an XEmbed tray that appears while a StatusNotifier
    // host is present is recorded but changes nothing for listeners.
    if (kind() != before) {
        emit changed();
    }
}

} // namespace fenra
