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

QString dBusMenuLabel(const QString& text) {
    QString label;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'_') {
            label += QStringLiteral("__");
        } else if (c == u'&' && i + 1 < text.size()) {
            label += text[i + 1] == u'&' ? QStringLiteral("&") : QStringLiteral("_");
            if (text[i + 1] == u'&') {
                ++i;
            }
        } else {
            label += c;
        }
    }
    return label;
}

DBusMenuExporter::DBusMenuExporter(QObject* object, QMenu* menu, std::function<void()> aboutToShow)
    : QDBusAbstractAdaptor(object), m_menu(menu), m_aboutToShow(std::move(aboutToShow)) {
    menu->installEventFilter(this);
}

bool DBusMenuExporter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_menu &&
        (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged ||
         event->type() == QEvent::ActionRemoved)) {
        // One signal for any change: hosts read the layout again, texts and states with it.
        emit LayoutUpdated(++m_revision, 0);
    }
    return false;
}

QAction* DBusMenuExporter::actionOf(int id) const {
    if (m_menu == nullptr || id < 1 || id > m_menu->actions().size()) {
        return nullptr;
    }
    return m_menu->actions().at(id - 1);
}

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
    }
    if (!names.isEmpty()) {
        for (auto property = properties.begin(); property != properties.end();) {
            property =
                names.contains(property.key()) ? std::next(property) : properties.erase(property);
        }
    }
    return properties;
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                 DBusMenuLayout& layout) {
    layout = {parentId, propertiesOf(parentId, propertyNames), {}};
    if (parentId == 0 && recursionDepth != 0 && m_menu != nullptr) {
        for (int id = 1; id <= m_menu->actions().size(); ++id) {
            layout.children.append({id, propertiesOf(id, propertyNames), {}});
        }
    }
    return m_revision;
}

DBusMenuItemList DBusMenuExporter::GetGroupProperties(const QList<int>& ids,
                                                      const QStringList& propertyNames) {
    DBusMenuItemList items;
    for (const int id : ids) {
        if (id == 0 || actionOf(id) != nullptr) {
            items.append({id, propertiesOf(id, propertyNames)});
        }
    }
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString& name) {
    return QDBusVariant(propertiesOf(id, {name}).value(name));
}

bool DBusMenuExporter::activate(int id, const QString& eventId) {
    QAction* action = actionOf(id);
    if (action == nullptr) {
        return false;
    }
    if (eventId == Clicked && action->isEnabled() && !action->isSeparator()) {
        // After the reply: the command may end the program or open a modal dialog.
        QTimer::singleShot(0, action, [action] { action->trigger(); });
    }
    return true;
}

void DBusMenuExporter::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
    activate(id, eventId);
}

QList<int> DBusMenuExporter::EventGroup(const DBusMenuEventList& events) {
    QList<int> idErrors;
    for (const DBusMenuEvent& event : events) {
        if (event.id != 0 && !activate(event.id, event.eventId)) {
            idErrors.append(event.id);
        }
    }
    return idErrors;
}

bool DBusMenuExporter::AboutToShow(int id) {
    if (id != 0) {
        return false;
    }
    const uint before = m_revision;
    if (m_aboutToShow) {
        m_aboutToShow();
    }
    return m_revision != before;
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    QList<int> updatesNeeded;
    for (const int id : ids) {
        if (id != 0 && actionOf(id) == nullptr) {
            idErrors.append(id);
        } else if (AboutToShow(id)) {
            updatesNeeded.append(id);
        }
    }
    return updatesNeeded;
}

} // namespace fenra
