/*
 * Mirrors the service's registry in a map of sources by object path, and derives from it a map of
 * open books by source UID. Whatever changes the sources, be it a full reading, a signal or a
 * property asked for again, is followed by followSources(), which opens and deletes books until
 * both maps agree. The contacts stay in the books and are gathered by cards() on request. Only
 * announce() emits cardsChanged(), and it holds back until the registry has answered and the open
 * books have been read once.
 */
#include "desktop/gnome_address_books.h"

#include "desktop/eds_address_book.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

using InterfaceProperties = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceProperties>;

const QString SourcesService = QStringLiteral("org.gnome.evolution.dataserver.Sources5");
const QString BooksService = QStringLiteral("org.gnome.evolution.dataserver.AddressBook10");
const QString ManagerPath = QStringLiteral("/org/gnome/evolution/dataserver/SourceManager");
const QString ObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString SourceInterface = QStringLiteral("org.gnome.evolution.dataserver.Source");

} // namespace

namespace fenra {

GnomeAddressBooks::GnomeAddressBooks(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {
    qDBusRegisterMetaType<InterfaceProperties>();
    qDBusRegisterMetaType<ManagedObjects>();
}

bool GnomeAddressBooks::isAvailable() const {
    const QDBusConnectionInterface* daemon = m_bus.isConnected() ? m_bus.interface() : nullptr;
    if (daemon == nullptr) {
        return false;
    }
    // A service that is not running is still reachable if the bus can start it. When this list
    // cannot be had, only running services count.
    const QDBusReply<QStringList> activatable = daemon->activatableServiceNames();
    const auto reachable = [&](const QString& service) {
        return daemon->isServiceRegistered(service).value() ||
               (activatable.isValid() && activatable.value().contains(service));
    };
    // One service lists the sources and the other opens the books, so neither is of use alone.
    return reachable(SourcesService) && reachable(BooksService);
}

void GnomeAddressBooks::start() {
    // A second call would add another restart watcher and read the registry again.
    if (m_started) {
        return;
    }
    m_started = true;
    // Followed before the first reading, so that no change between the two is missed.
    m_bus.connect(SourcesService, ManagerPath, ObjectManager, QStringLiteral("InterfacesAdded"),
                  this, SLOT(sourceAdded(QDBusMessage)));
    m_bus.connect(SourcesService, ManagerPath, ObjectManager, QStringLiteral("InterfacesRemoved"),
                  this, SLOT(sourceRemoved(QDBusMessage)));
    // The empty path takes in the property changes of every source object, which is why the slot
    // finds its source by the message's path.
    m_bus.connect(SourcesService, QString(), Properties, QStringLiteral("PropertiesChanged"), this,
                  SLOT(sourcePropertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
    followRestarts();
    readRegistry();
}

void GnomeAddressBooks::followRestarts() {
    // A service that restarts tells nobody what changed while it was away; one that is started
    // on the first call is no restart.
    auto* restarts = new QDBusServiceWatcher(SourcesService, m_bus,
                                             QDBusServiceWatcher::WatchForOwnerChange, this);
    restarts->addWatchedService(BooksService);
    connect(restarts, &QDBusServiceWatcher::serviceUnregistered, this,
            [this](const QString& service) { m_servicesGone.insert(service); });
    connect(restarts, &QDBusServiceWatcher::serviceRegistered, this,
            [this](const QString& service) {
                // Only a service that was seen leaving has restarted. For one started by our own
                // first call, remove() returns false and nothing is read twice.
                if (!m_servicesGone.remove(service)) {
                    return;
                }
                if (service == SourcesService) {
                    // Books whose sources are still listed and enabled stay open through this;
                    // only the sources are replaced.
                    readRegistry();
                } else {
                    reopenBooks();
                }
            });
}

void GnomeAddressBooks::readRegistry() {
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(QDBusMessage::createMethodCall(SourcesService, ManagerPath, ObjectManager,
                                                       QStringLiteral("GetManagedObjects"))),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        sourcesRead(watcher->reply());
    });
}

QStringList GnomeAddressBooks::cards() const {
    QStringList cards;
    // A book still being read gives what has arrived so far, and a contact held by two books is
    // listed twice. The order is that of the hash, so it means nothing.
    for (const EdsAddressBook* book : m_booksByUid) {
        cards += book->cards();
    }
    return cards;
}

void GnomeAddressBooks::reopenBooks() {
    // The map is emptied before the books are deleted, so it never holds a dead pointer.
    // followSources() then finds none open and opens every wanted book anew.
    qDeleteAll(std::exchange(m_booksByUid, {}));
    followSources();
}

void GnomeAddressBooks::sourcesRead(const QDBusMessage& reply) {
    // Set on failure too, as announce() would otherwise stay silent for good. After a failed
    // reading the sources and books already known are kept.
    m_registryRead = true;
    if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty()) {
        std::fprintf(stderr, "fenra: GNOME address books not read: %s\n",
                     qUtf8Printable(reply.errorMessage()));
        announce();
        return;
    }
    const auto objects = qdbus_cast<ManagedObjects>(reply.arguments().at(0));
    // Cleared only once the new list is in hand. Sources that vanished while the service was away
    // drop out here, and followSources() closes their books.
    m_sourcesByPath.clear();
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        // An object without the source interface gives an empty property map, which readSource()
        // passes over for want of a UID.
        readSource(object.key().path(), object.value().value(SourceInterface));
    }
    followSources();
    // Needed when no book is enabled: no read() will ever come then, and this call alone ends the
    // first reading. With books just opened it emits nothing yet, and the last one read does.
    announce();
}

// The object manager's signals are read from the message: QtDBus connects no typed slot to
// them.
void GnomeAddressBooks::sourceAdded(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 2) {
        return;
    }
    const auto interfaces = qdbus_cast<InterfaceProperties>(arguments.at(1));
    if (interfaces.contains(SourceInterface)) {
        readSource(arguments.at(0).value<QDBusObjectPath>().path(),
                   interfaces.value(SourceInterface));
        followSources();
    }
}

void GnomeAddressBooks::sourceRemoved(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    // An object may lose other interfaces and remain a source. remove() returns how many entries
    // went, so an unknown path changes nothing.
    if (arguments.size() == 2 && arguments.at(1).toStringList().contains(SourceInterface) &&
        m_sourcesByPath.remove(arguments.at(0).value<QDBusObjectPath>().path()) > 0) {
        followSources();
    }
}

void GnomeAddressBooks::sourcePropertiesChanged(const QString& interface,
                                                const QVariantMap& changed,
                                                const QStringList& invalidated,
                                                const QDBusMessage& message) {
    const QString data = QStringLiteral("Data");
    const auto source = m_sourcesByPath.find(message.path());
    if (interface != SourceInterface || source == m_sourcesByPath.end()) {
        return;
    }
    if (changed.contains(data)) {
        source->data = parseEdsSourceData(changed.value(data).toString());
        followSources();
    } else if (invalidated.contains(data)) {
        readSourceData(message.path());
    }
}

// A property told of as changed without its new value is asked for.
void GnomeAddressBooks::readSourceData(const QString& path) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(SourcesService, path, Properties, QStringLiteral("Get"));
    call << SourceInterface << QStringLiteral("Data");
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        // Looked up again when the answer comes, not captured with the call: the source may have
        // been removed meanwhile, or the hash rearranged.
        const auto source = m_sourcesByPath.find(path);
        if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty() ||
            source == m_sourcesByPath.end()) {
            return;
        }
        // Get answers with a variant inside the message's own variant, so the value is unwrapped
        // twice.
        source->data = parseEdsSourceData(
            qvariant_cast<QDBusVariant>(reply.arguments().at(0)).variant().toString());
        followSources();
    });
}

void GnomeAddressBooks::readSource(const QString& path, const QVariantMap& properties) {
    const QString uid = properties.value(QStringLiteral("UID")).toString();
    // Books and parent links go by UID, so a source without one is not kept.
    if (!uid.isEmpty()) {
        m_sourcesByPath.insert(
            path, {uid, parseEdsSourceData(properties.value(QStringLiteral("Data")).toString())});
    }
}

// As the service's own clients see it: a source is off when it or any source above it is.
bool GnomeAddressBooks::isEffectivelyEnabled(const Source& source) const {
    const Source* current = &source;
    // Bounded, so that parents naming each other in a circle end the walk.
    for (qsizetype step = 0; step <= m_sourcesByPath.size(); ++step) {
        // For an enabled book under a disabled account, the first step passes the book and the
        // second finds the account off. A chain without a circle has at most as many members as
        // there are sources, so the bound never cuts one short.
        if (!current->data.enabled) {
            return false;
        }
        const auto parent = std::find_if(
            m_sourcesByPath.cbegin(), m_sourcesByPath.cend(),
            [&](const Source& candidate) { return candidate.uid == current->data.parent; });
        // A parent that is not among the sources ends the walk and does not switch the source off.
        if (current->data.parent.isEmpty() || parent == m_sourcesByPath.cend()) {
            return true;
        }
        current = &*parent;
    }
    // Reached only when the parents form a circle in which none is switched off.
    return true;
}

void GnomeAddressBooks::followSources() {
    // With books A and B open and B and C wanted, A is deleted, B is left untouched with its
    // cards, and C is opened.
    QHash<QString, QString> wanted;
    for (const Source& source : std::as_const(m_sourcesByPath)) {
        if (source.data.addressBook && isEffectivelyEnabled(source)) {
            wanted.insert(source.uid, source.data.displayName);
        }
    }
    bool closed = false;
    for (auto book = m_booksByUid.begin(); book != m_booksByUid.end();) {
        if (wanted.contains(book.key())) {
            ++book;
            continue;
        }
        // The book's destructor also lets the service go of it.
        delete book.value();
        book = m_booksByUid.erase(book);
        closed = true;
    }
    for (auto source = wanted.cbegin(); source != wanted.cend(); ++source) {
        if (m_booksByUid.contains(source.key())) {
            continue;
        }
        auto* book = new EdsAddressBook(m_bus, source.key(), source.value(), this);
        connect(book, &EdsAddressBook::read, this, &GnomeAddressBooks::announce);
        connect(book, &EdsAddressBook::changed, this, &GnomeAddressBooks::announce);
        m_booksByUid.insert(source.key(), book);
        book->open();
    }
    // A new book makes itself known through read(), but a deleted one can no longer signal, so its
    // vanished cards are told of here.
    if (closed) {
        announce();
    }
}

bool GnomeAddressBooks::allBooksRead() const {
    // True when there are no books, and a book that failed counts as read, so it cannot hold up
    // the rest.
    return std::all_of(m_booksByUid.cbegin(), m_booksByUid.cend(),
                       [](const EdsAddressBook* book) { return book->isRead(); });
}

void GnomeAddressBooks::announce() {
    // The first announcement waits for the slowest book. After it m_announced lets every change
    // through, even while a newly enabled book is still being read.
    if (!m_registryRead || !(m_announced || allBooksRead())) {
        return;
    }
    m_announced = true;
    emit cardsChanged();
}

} // namespace fenra
