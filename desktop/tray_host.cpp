#include "desktop/tray_host.h"

#include "desktop/x11_tray_selection.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QTimer>

namespace fenra {

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
constexpr int XEmbedPollInterval = 1000;
// A watcher that does not answer at once is treated as absent until it announces a host.
constexpr int WatcherTimeout = 1000;

} // namespace

TrayHostWatch& TrayHostWatch::Instance() {
    static TrayHostWatch* watch = new TrayHostWatch(QDBusConnection::sessionBus());
    return *watch;
}

TrayHostWatch::TrayHostWatch(const QDBusConnection& bus)
    : bus_(bus), watcher_(new QDBusServiceWatcher(WatcherService, bus_,
                                                  QDBusServiceWatcher::WatchForOwnerChange, this)),
      xembedPoll_(new QTimer(this)) {
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                watcherOwnerChanged(newOwner);
            });
    bus_.connect(WatcherService, WatcherPath, WatcherService,
                 QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(hostRegistered()));
    bus_.connect(WatcherService, WatcherPath, WatcherService,
                 QStringLiteral("StatusNotifierHostUnregistered"), this, SLOT(hostUnregistered()));
    statusNotifierHost_ = watcherHasHost();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        xembedTray_ = xEmbedTrayOwned();
        connect(xembedPoll_, &QTimer::timeout, this, &TrayHostWatch::pollXEmbed);
        xembedPoll_->start(XEmbedPollInterval);
    }
}

TrayHostKind TrayHostWatch::Kind() const {
    if (statusNotifierHost_) {
        return TrayHostKind::StatusNotifier;
    }
    return xembedTray_ ? TrayHostKind::XEmbed : TrayHostKind::None;
}

bool TrayHostWatch::watcherHasHost() const {
    if (!bus_.isConnected() || !bus_.interface()->isServiceRegistered(WatcherService)) {
        return false;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << WatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus_.call(get, QDBus::Block, WatcherTimeout);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toBool();
}

void TrayHostWatch::watcherOwnerChanged(const QString& newOwner) {
    const bool hadHost = statusNotifierHost_;
    statusNotifierHost_ = !newOwner.isEmpty() && watcherHasHost();
    // A new owner with a host is a new watcher that knows nothing of our icon.
    if (hadHost || statusNotifierHost_) {
        emit Changed();
    }
}

void TrayHostWatch::hostRegistered() {
    setState(true, xembedTray_);
}

void TrayHostWatch::hostUnregistered() {
    setState(watcherHasHost(), xembedTray_);
}

void TrayHostWatch::pollXEmbed() {
    setState(statusNotifierHost_, xEmbedTrayOwned());
}

void TrayHostWatch::setState(bool statusNotifierHost, bool xembedTray) {
    const TrayHostKind before = Kind();
    statusNotifierHost_ = statusNotifierHost;
    xembedTray_ = xembedTray;
    if (Kind() != before) {
        emit Changed();
    }
}

} // namespace fenra
