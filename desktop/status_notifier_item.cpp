/*
 * Shows one tray icon over D-Bus. The item holds the pictures, the tooltip and the menu, and an
 * adaptor attached to it answers the host's property reads from that state. Changes go out as
 * signals that carry no value, so the host has to read the property again; clicks come in as
 * method calls and leave as the TrayBackend signals. The constructor exports the object and claims
 * the bus name before it tells the watcher, so the item can already be read when it is announced.
 */
#include "desktop/status_notifier_item.h"

#include "desktop/dbus_menu.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>

namespace fenra {

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");

QString nextServiceName() {
    // The process id keeps two running programs apart and the counter two items of one program:
    // process 1234 gets names ending in 1234-1, then 1234-2.
    static int items = 0;
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++items);
}

} // namespace

/// The org.kde.StatusNotifierItem interface of an item.
class StatusNotifierItemAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ Category)
    Q_PROPERTY(QString Id READ Id)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int WindowId READ WindowId)
    Q_PROPERTY(QString IconName READ noName)
    Q_PROPERTY(fenra::DBusImageList IconPixmap READ IconPixmap)
    Q_PROPERTY(QString IconThemePath READ noName)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(fenra::DBusImageList OverlayIconPixmap READ noPictures)
    Q_PROPERTY(QString AttentionIconName READ noName)
    Q_PROPERTY(fenra::DBusImageList AttentionIconPixmap READ noPictures)
    Q_PROPERTY(QString AttentionMovieName READ noName)
    Q_PROPERTY(fenra::DBusToolTip ToolTip READ ToolTip)
    Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ Menu)
public:
    // The item is the adaptor's parent and deletes it, so m_item stays valid for the adaptor's
    // whole life.
    explicit StatusNotifierItemAdaptor(StatusNotifierItem* item)
        : QDBusAbstractAdaptor(item), m_item(item) {}

    QString Category() const { return QStringLiteral("ApplicationStatus"); }
    QString Id() const { return QStringLiteral("fenra"); }
    QString Title() const { return QStringLiteral("Fenra"); }
    QString Status() const { return QStringLiteral("Active"); }
    int WindowId() const { return 0; }
    /// The picture is sent as pixels; there is no themed icon, overlay or attention state.
    QString noName() const { return {}; }
    DBusImageList noPictures() const { return {}; }
    DBusImageList IconPixmap() const { return m_item->images(); }
    // Only the third field, the title in the StatusNotifierItem interface, is filled.
    DBusToolTip ToolTip() const { return {{}, {}, m_item->toolTip(), {}}; }
    /// The item has a window to bring back, so a left click activates it.
    bool ItemIsMenu() const { return false; }
    QDBusObjectPath Menu() const {
        // A D-Bus object path cannot be empty, so having no menu needs a well-formed path of its
        // own.
        return QDBusObjectPath(m_item->hasMenu() ? MenuPath : QStringLiteral("/NO_DBUSMENU"));
    }

public slots:
    // A host has no double click: its activation, a single left click, is what the double click
    // is on an XEmbed tray.
    void Activate(int, int) { emit m_item->activated(); }
    // This and Scroll do nothing, but a host that calls them gets an ordinary reply instead of an
    // unknown-method error.
    void SecondaryActivate(int, int) {}
    void ContextMenu(int, int) { emit m_item->contextMenuRequested(); }
    void Scroll(int, const QString&) {}

signals:
    void NewTitle();
    void NewIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem* m_item;
};

StatusNotifierItem::StatusNotifierItem(const QDBusConnection& bus, QObject* parent)
    : TrayBackend(parent), m_bus(bus), m_serviceName(nextServiceName()) {
    // The static runs the registration once, for the first item, and before any object using these
    // types is exported.
    static const bool registered = (registerDBusTrayTypes(), true);
    Q_UNUSED(registered);
    auto* adaptor = new StatusNotifierItemAdaptor(this);
    connect(this, &StatusNotifierItem::iconChanged, adaptor, &StatusNotifierItemAdaptor::NewIcon);
    connect(this, &StatusNotifierItem::toolTipChanged, adaptor,
            &StatusNotifierItemAdaptor::NewToolTip);
    // ExportAdaptors puts only the adaptor's interface on the bus; the item's own signals stay
    // inside the program, which is why they are connected to the adaptor's above.
    m_bus.registerObject(ItemPath, this, QDBusConnection::ExportAdaptors);
    m_bus.registerService(m_serviceName);
    registerWithWatcher();
}

StatusNotifierItem::~StatusNotifierItem() {
    m_bus.unregisterObject(MenuPath);
    m_bus.unregisterObject(ItemPath);
    // The watcher forgets the item when its name goes.
    m_bus.unregisterService(m_serviceName);
}

void StatusNotifierItem::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, WatcherService, QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    // Nobody waits for the reply, so a slow or absent watcher does not hold up the program, and a
    // refusal goes unnoticed here.
    m_bus.asyncCall(call);
}

void StatusNotifierItem::setIcon(const QIcon& icon) {
    // Unlike the tooltip, the icon is not compared with the old one: each call makes the host
    // fetch the pictures again.
    m_images = dBusImagesOf(icon);
    emit iconChanged();
}

void StatusNotifierItem::setToolTip(const QString& text) {
    if (text != m_toolTip) {
        m_toolTip = text;
        emit toolTipChanged();
    }
}

void StatusNotifierItem::setMenu(QMenu* menu) {
    // The old menu leaves the bus before its object is deleted, so no call can reach a dead
    // object. The pointer is cleared before the early return because hasMenu(), and through it the
    // Menu property, depends on it.
    m_bus.unregisterObject(MenuPath);
    delete m_menuObject;
    m_menuObject = nullptr;
    if (menu == nullptr) {
        return;
    }
    m_menuObject = new DBusMenuObject(this);
    new DBusMenuExporter(m_menuObject, menu, [this] { emit menuAboutToShow(); });
    m_bus.registerObject(MenuPath, m_menuObject, QDBusConnection::ExportAdaptors);
}

} // namespace fenra

#include "status_notifier_item.moc"
