// One tray icon as a StatusNotifierItem on the session bus, registered with the desktop's
// watcher, with its menu exported for the host to draw.
#pragma once

#include "desktop/dbus_tray_types.h"
#include "desktop/tray_backend.h"

#include <QDBusConnection>

namespace fenra {

class DBusMenuObject;

class StatusNotifierItem final : public TrayBackend {
    Q_OBJECT
public:
    /// Claims a bus name of its own and registers with the watcher; the host then shows it.
    explicit StatusNotifierItem(const QDBusConnection& bus, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setMenu(QMenu* menu) override;

    const DBusImageList& images() const { return m_images; }
    const QString& toolTip() const { return m_toolTip; }
    bool hasMenu() const { return m_menuObject != nullptr; }

signals:
    void iconChanged();
    void toolTipChanged();

private:
    void registerWithWatcher();

    QDBusConnection m_bus;
    QString m_serviceName;
    DBusImageList m_images;
    QString m_toolTip;
    DBusMenuObject* m_menuObject = nullptr;
};

} // namespace fenra
