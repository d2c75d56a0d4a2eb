#include "desktop/status_notifier_item.h"

#include "desktop/dbus_menu.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>

namespace fenra {

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");

QString nextServiceName() {
    static int items = 0;
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++items);
}

} // namespace

StatusNotifierItem::StatusNotifierItem(const QDBusConnection& bus)
    : bus_(bus), serviceName_(nextServiceName()) {
    static const bool registered = (registerDBusTrayTypes(), true);
    Q_UNUSED(registered);
    auto* adaptor = new StatusNotifierItemAdaptor(this);
    connect(this, &StatusNotifierItem::NewIcon, adaptor, &StatusNotifierItemAdaptor::NewIcon);
    connect(this, &StatusNotifierItem::NewToolTip, adaptor, &StatusNotifierItemAdaptor::NewToolTip);
    bus_.registerObject(ItemPath, this, QDBusConnection::ExportAdaptors);
    bus_.registerService(serviceName_);
    registerWithWatcher();
}

StatusNotifierItem::~StatusNotifierItem() {
    bus_.unregisterObject(MenuPath);
    bus_.unregisterObject(ItemPath);
    // The watcher forgets the item when its name goes.
    bus_.unregisterService(serviceName_);
}

void StatusNotifierItem::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, WatcherService, QStringLiteral("RegisterStatusNotifierItem"));
    call << serviceName_;
    bus_.asyncCall(call);
}

void StatusNotifierItem::SetIcon(const QIcon& icon) {
    images_ = dBusImagesOf(icon);
    emit NewIcon();
}

void StatusNotifierItem::SetToolTip(const QString& text) {
    if (text != toolTip_) {
        toolTip_ = text;
        emit NewToolTip();
    }
}

void StatusNotifierItem::SetMenu(QMenu* menu) {
    bus_.unregisterObject(MenuPath);
    delete menuObject_;
    menuObject_ = nullptr;
    if (menu == nullptr) {
        return;
    }
    menuObject_ = new QObject(this);
    auto* exporter = new DBusMenuExporter(menuObject_, menu);
    exporter->OnAboutToShow = [this] { request(Request::MenuAboutToShow); };
    bus_.registerObject(MenuPath, menuObject_, QDBusConnection::ExportAdaptors);
}

void StatusNotifierItem::request(Request what) {
    if (OnRequest) {
        OnRequest(what);
    }
}

StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem* item)
    : QDBusAbstractAdaptor(item), item_(item) {}

DBusToolTip StatusNotifierItemAdaptor::ToolTip() const {
    return {{}, {}, item_->toolTip_, {}};
}

QDBusObjectPath StatusNotifierItemAdaptor::Menu() const {
    return QDBusObjectPath(item_->HasMenu() ? MenuPath : QStringLiteral("/NO_DBUSMENU"));
}

void StatusNotifierItemAdaptor::Activate(int, int) {
    item_->request(StatusNotifierItem::Request::Activate);
}

void StatusNotifierItemAdaptor::SecondaryActivate(int, int) {
    item_->request(StatusNotifierItem::Request::SecondaryActivate);
}

void StatusNotifierItemAdaptor::ContextMenu(int, int) {
    item_->request(StatusNotifierItem::Request::ContextMenu);
}

void StatusNotifierItemAdaptor::Scroll(int, const QString&) {}

} // namespace fenra
