/*
 * Answers a tray host's D-Bus calls about a QMenu from the live menu, and tells the host when the
 * menu changes. Calls find an item by its position, so an id holds only until an action is added
 * or removed. In the other direction the event filter compares the current properties with
 * m_sentProperties and signals the difference, or has the host read the layout again. Both kinds
 * of signal count in m_updates, from which AboutToShow learns whether its callback changed
 * anything.
 */
#include "desktop/dbus_menu.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <utility>

namespace fenra {

namespace {
const QString Clicked = QStringLiteral("clicked");
}

// Turns Qt's mnemonic marks into DBusMenu's in one pass: "&File" becomes "_File", "Save && Exit"
// becomes "Save & Exit" and "a_b" becomes "a__b".
QString dBusMenuLabel(const QString& text) {
    QString label;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'_') {
            label += QStringLiteral("__");
        } else if (c == u'&' && i + 1 < text.size()) {
            label += text[i + 1] == u'&' ? QStringLiteral("&") : QStringLiteral("_");
            // Steps over the second "&" of a pair; read again, it would turn "&&x" into "&_x".
            if (text[i + 1] == u'&') {
                ++i;
            }
        } else {
            // A single "&" at the very end has no letter to mark, so it lands here and is kept.
            label += c;
        }
    }
    return label;
}

DBusMenuExporter::DBusMenuExporter(DBusMenuObject* object, QMenu* menu,
                                   std::function<void()> aboutToShow)
    : QDBusAbstractAdaptor(object), m_object(object), m_menu(menu),
      m_aboutToShow(std::move(aboutToShow)) {
    menu->installEventFilter(this);
    // The baseline for the first comparison. With an empty list, sendChangedProperties would have
    // no items to pair and would send nothing.
    m_sentProperties = currentProperties();
}

bool DBusMenuExporter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_menu) {
        return false;
    }
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved) {
        // The ids after it move: hosts read the whole layout again.
        m_sentProperties = currentProperties();
        ++m_updates;
        // The revision starts at 1, so the first added or removed action is announced as 2. Parent
        // 0 is the menu itself, the only item with children.
        emit LayoutUpdated(++m_revision, 0);
    } else if (event->type() == QEvent::ActionChanged) {
        sendChangedProperties();
    }
    // False passes the event on, so that the menu still handles it.
    return false;
}

// Gives null for a destroyed menu, for id 0 and past the end: with three actions, ids 1 to 3 give
// actions 0 to 2 and id 4 gives null. The loops that count ids up from 1 stop at that null.
QAction* DBusMenuExporter::actionOf(int id) const {
    if (m_menu == nullptr || id < 1 || id > m_menu->actions().size()) {
        return nullptr;
    }
    return m_menu->actions().at(id - 1);
}

// Builds the whole map and then drops what `names` does not list; an empty `names` keeps
// everything. An unknown id gives an empty map, so callers that must tell the difference ask
// exists first.
QVariantMap DBusMenuExporter::propertiesOf(int id, const QStringList& names) const {
    QVariantMap properties;
    if (id == 0) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (const QAction* action = actionOf(id)) {
        // Only values that differ from the protocol's defaults are sent.
        if (action->isSeparator()) {
            properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else {
            properties.insert(QStringLiteral("label"), dBusMenuLabel(action->text()));
        }
        if (!action->isEnabled()) {
            properties.insert(QStringLiteral("enabled"), false);
        }
        if (!action->isVisible()) {
            properties.insert(QStringLiteral("visible"), false);
        }
        if (action->isCheckable()) {
            properties.insert(QStringLiteral("toggle-type"), QStringLiteral("checkmark"));
            properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
        }
    }
    if (!names.isEmpty()) {
        for (auto property = properties.begin(); property != properties.end();) {
            property =
                names.contains(property.key()) ? std::next(property) : properties.erase(property);
        }
    }
    return properties;
}

QList<QVariantMap> DBusMenuExporter::currentProperties() const {
    QList<QVariantMap> properties;
    for (int id = 1; actionOf(id) != nullptr; ++id) {
        properties.append(propertiesOf(id, {}));
    }
    return properties;
}

// Pairs old and new items by index. When item 3 is disabled, "enabled" is in the new map only and
// goes out in `updated` as false; when it is enabled again, the name is in the old map only and
// goes out in `removed`.
void DBusMenuExporter::sendChangedProperties() {
    const QList<QVariantMap> now = currentProperties();
    DBusMenuItemList updated;
    DBusMenuItemKeysList removed;
    for (int index = 0; index < now.size() && index < m_sentProperties.size(); ++index) {
        const QVariantMap& before = m_sentProperties[index];
        DBusMenuItem changed{index + 1, {}};
        for (auto property = now[index].begin(); property != now[index].end(); ++property) {
            if (before.value(property.key()) != property.value()) {
                changed.properties.insert(property.key(), property.value());
            }
        }
        // A property back at its default is left out of the item: the host drops it.
        DBusMenuItemKeys gone{index + 1, {}};
        for (const QString& name : before.keys()) {
            if (!now[index].contains(name)) {
                gone.properties.append(name);
            }
        }
        if (!changed.properties.isEmpty()) {
            updated.append(changed);
        }
        if (!gone.properties.isEmpty()) {
            removed.append(gone);
        }
    }
    m_sentProperties = now;
    if (!updated.isEmpty() || !removed.isEmpty()) {
        ++m_updates;
        emit ItemsPropertiesUpdated(updated, removed);
    }
}

// The error reply takes the place of the slot's return value, so what a caller returns after it
// does not reach the host.
void DBusMenuExporter::sendUnknownItem(int id) {
    m_object->sendErrorReply(QDBusError::InvalidArgs,
                             QStringLiteral("No menu item with id %1").arg(id));
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                 DBusMenuLayout& layout) {
    if (!exists(parentId)) {
        sendUnknownItem(parentId);
        return 0;
    }
    layout = {parentId, propertiesOf(parentId, propertyNames), {}};
    // The menu is exported one level deep, so every depth but 0 gives the same children, a
    // negative one included.
    if (parentId == 0 && recursionDepth != 0) {
        for (int id = 1; actionOf(id) != nullptr; ++id) {
            layout.children.append({id, propertiesOf(id, propertyNames), {}});
        }
    }
    return m_revision;
}

DBusMenuItemList DBusMenuExporter::GetGroupProperties(const QList<int>& ids,
                                                      const QStringList& propertyNames) {
    DBusMenuItemList items;
    for (const int id : ids) {
        // Unknown ids are left out without an error; the answer can be shorter than `ids`.
        if (exists(id)) {
            items.append({id, propertiesOf(id, propertyNames)});
        }
    }
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString& name) {
    // What an item leaves out has the protocol's default value.
    static const QVariantMap defaults = {
        {QStringLiteral("type"), QStringLiteral("standard")},
        {QStringLiteral("label"), QString()},
        {QStringLiteral("enabled"), true},
        {QStringLiteral("visible"), true},
        {QStringLiteral("icon-name"), QString()},
        {QStringLiteral("toggle-type"), QString()},
        {QStringLiteral("toggle-state"), -1},
        {QStringLiteral("children-display"), QString()},
        {QStringLiteral("disposition"), QStringLiteral("normal")},
    };
    if (!exists(id)) {
        sendUnknownItem(id);
        return {};
    }
    // An enabled item leaves "enabled" out of its map, so the answer is the default, true. A name
    // found in neither map gives an invalid value and then an error.
    const QVariant value = propertiesOf(id, {name}).value(name, defaults.value(name));
    if (!value.isValid()) {
        m_object->sendErrorReply(QDBusError::InvalidArgs,
                                 QStringLiteral("No menu property %1").arg(name));
        return {};
    }
    return QDBusVariant(value);
}

// The result tells only whether the id exists: another event, a disabled item or the menu itself
// gives true and triggers nothing. The action is also the timer's context, so a trigger still
// waiting is dropped when the action is destroyed.
bool DBusMenuExporter::activate(int id, const QString& eventId) {
    if (!exists(id)) {
        return false;
    }
    QAction* action = actionOf(id);
    if (action != nullptr && eventId == Clicked && action->isEnabled() && !action->isSeparator()) {
        // After the reply: the command may end the program or open a modal dialog.
        QTimer::singleShot(0, action, [action] { action->trigger(); });
    }
    return true;
}

void DBusMenuExporter::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
    if (!activate(id, eventId)) {
        sendUnknownItem(id);
    }
}

QList<int> DBusMenuExporter::EventGroup(const DBusMenuEventList& events) {
    QList<int> idErrors;
    for (const DBusMenuEvent& event : events) {
        if (!activate(event.id, event.eventId)) {
            idErrors.append(event.id);
        }
    }
    // The call fails only when every id is unknown. In a menu of three actions, events for 2 and 9
    // succeed and return [9].
    if (!events.isEmpty() && idErrors.size() == events.size()) {
        sendUnknownItem(idErrors.first());
    }
    return idErrors;
}

bool DBusMenuExporter::AboutToShow(int id) {
    if (!exists(id)) {
        sendUnknownItem(id);
        return false;
    }
    // Edits made by the callback reach eventFilter before it returns, and each update sent raises
    // the count. An unchanged count tells the host that the items it has are still current.
    const uint before = m_updates;
    if (id == 0 && m_aboutToShow) {
        m_aboutToShow();
    }
    return m_updates != before;
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    QList<int> updatesNeeded;
    for (const int id : ids) {
        // Checked here first, because AboutToShow would send an error reply for one unknown id and
        // so fail the whole group.
        if (!exists(id)) {
            idErrors.append(id);
        } else if (AboutToShow(id)) {
            updatesNeeded.append(id);
        }
    }
    if (!ids.isEmpty() && idErrors.size() == ids.size()) {
        sendUnknownItem(idErrors.first());
    }
    return updatesNeeded;
}

} // namespace fenra
