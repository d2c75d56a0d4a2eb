// One tray icon as a StatusNotifierItem on the session bus, registered with the desktop's
// watcher, with its menu exported for the host to draw.
#pragma once

#include "desktop/dbus_tray_types.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QIcon>
#include <QObject>
#include <functional>

class QMenu;

namespace fenra {

class DBusMenuExporter;

class StatusNotifierItem final : public QObject {
    Q_OBJECT
public:
    /// What the host asks of the item.
    enum class Request { Activate, SecondaryActivate, ContextMenu, MenuAboutToShow };

    /// Claims a bus name of its own and registers with the watcher; the host then shows it.
    explicit StatusNotifierItem(const QDBusConnection& bus);
    ~StatusNotifierItem() override;
    StatusNotifierItem(const StatusNotifierItem&) = delete;
    StatusNotifierItem& operator=(const StatusNotifierItem&) = delete;

    void SetIcon(const QIcon& icon);
    void SetToolTip(const QString& text);
    /// Not owned; null removes the menu.
    void SetMenu(QMenu* menu);

    std::function<void(Request)> OnRequest;

    QString ServiceName() const { return serviceName_; }
    const DBusImageList& Images() const { return images_; }
    const QString& ToolTipText() const { return toolTip_; }
    bool HasMenu() const { return menuObject_ != nullptr; }

signals:
    void NewIcon();
    void NewToolTip();

private:
    void registerWithWatcher();
    void request(Request what);

    QDBusConnection bus_;
    QString serviceName_;
    DBusImageList images_;
    QString toolTip_;
    QObject* menuObject_ = nullptr;

    friend class StatusNotifierItemAdaptor;
};

/// The org.kde.StatusNotifierItem interface of an item.
class StatusNotifierItemAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ Category)
    Q_PROPERTY(QString Id READ Id)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int WindowId READ WindowId)
    Q_PROPERTY(QString IconName READ IconName)
    Q_PROPERTY(fenra::DBusImageList IconPixmap READ IconPixmap)
    Q_PROPERTY(QString OverlayIconName READ IconName)
    Q_PROPERTY(QString AttentionIconName READ IconName)
    Q_PROPERTY(fenra::DBusToolTip ToolTip READ ToolTip)
    Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ Menu)
public:
    explicit StatusNotifierItemAdaptor(StatusNotifierItem* item);

    QString Category() const { return QStringLiteral("ApplicationStatus"); }
    QString Id() const { return QStringLiteral("fenra"); }
    QString Title() const { return QStringLiteral("Fenra"); }
    QString Status() const { return QStringLiteral("Active"); }
    int WindowId() const { return 0; }
    QString IconName() const { return {}; }
    DBusImageList IconPixmap() const { return item_->images_; }
    DBusToolTip ToolTip() const;
    /// The item has a window to bring back, so a left click activates it.
    bool ItemIsMenu() const { return false; }
    QDBusObjectPath Menu() const;

public slots:
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);

signals:
    void NewTitle();
    void NewIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem* item_;
};

} // namespace fenra
