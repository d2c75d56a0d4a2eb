// A QMenu exported over D-Bus (com.canonical.dbusmenu), so that a tray host draws it itself, at
// its icon, with the items' current texts and enabled states.
#pragma once

#include "desktop/dbus_tray_types.h"

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QList>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace fenra {

/// The object the menu is registered as. QtDBus gives a call's context (for its error reply)
/// to the object, not to its adaptor.
class DBusMenuObject final : public QObject, public QDBusContext {
    Q_OBJECT
public:
    using QObject::QObject;
};

class DBusMenuExporter final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ Version)
    Q_PROPERTY(QString TextDirection READ TextDirection)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(QStringList IconThemePath READ IconThemePath)
public:
    /// Exports `menu` through `object`, which the caller registers on the bus. `aboutToShow`
    /// runs when the host is about to show the whole menu, before it reads the items.
    DBusMenuExporter(DBusMenuObject* object, QMenu* menu, std::function<void()> aboutToShow);

    uint Version() const { return 3; }
    QString TextDirection() const { return QStringLiteral("ltr"); }
    QString Status() const { return QStringLiteral("normal"); }
    QStringList IconThemePath() const { return {}; }

public slots:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   fenra::DBusMenuLayout& layout);
    fenra::DBusMenuItemList GetGroupProperties(const QList<int>& ids,
                                               const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const fenra::DBusMenuEventList& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

signals:
    void ItemsPropertiesUpdated(const fenra::DBusMenuItemList& updatedProps,
                                const fenra::DBusMenuItemKeysList& removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Item ids: 0 the menu itself, n the menu's n-th action.
    QAction* actionOf(int id) const;
    bool exists(int id) const { return id == 0 || actionOf(id) != nullptr; }
    QVariantMap propertiesOf(int id, const QStringList& names) const;
    /// A click on an item that exists and is enabled; false for an unknown item.
    bool activate(int id, const QString& eventId);
    /// The properties of every item, as the host last got them.
    QList<QVariantMap> currentProperties() const;
    void sendChangedProperties();
    void sendUnknownItem(int id);

    DBusMenuObject* m_object;
    // A widget, not a QMenu: its actions go while the QMenu part of it is already gone.
    QPointer<QWidget> m_menu;
    std::function<void()> m_aboutToShow;
    QList<QVariantMap> m_sentProperties;
    uint m_revision = 1;
    /// Counts every update sent, of the layout or of properties.
    uint m_updates = 0;
};

/// The text as DBusMenu shows it: "_" marks the mnemonic, "__" is an underscore.
QString dBusMenuLabel(const QString& text);

} // namespace fenra
