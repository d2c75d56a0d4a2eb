/*
 * Reads one address book through a chain of asynchronous D-Bus calls: the factory names the book,
 * the book is opened, a view of every contact is made, and its signals are subscribed to before it
 * starts. From then on the signals alone keep the map of vCards by UID up to date. A malformed
 * answer, or an error that is not retried, goes to fail(), which still finishes the reading so
 * that nobody waits for read() in vain. m_read parts the first reading, told by read(), from what
 * is told later by changed().
 */
#include "desktop/eds_address_book.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QTimer>
#include <cstdio>

namespace {

const QString FactoryService = QStringLiteral("org.gnome.evolution.dataserver.AddressBook10");
const QString FactoryPath = QStringLiteral("/org/gnome/evolution/dataserver/AddressBookFactory");
const QString FactoryInterface =
    QStringLiteral("org.gnome.evolution.dataserver.AddressBookFactory");
const QString BookInterface = QStringLiteral("org.gnome.evolution.dataserver.AddressBook");
const QString ViewInterface = QStringLiteral("org.gnome.evolution.dataserver.AddressBookView");
// Every contact: the query the service's own clients use for "all".
constexpr int FactoryCatchUp = 1000;
const QString EveryContact = QStringLiteral("(contains \"x-evolution-any-field\" \"\")");

} // namespace

namespace fenra {

EdsAddressBook::EdsAddressBook(const QDBusConnection& bus, const QString& sourceUid,
                               const QString& displayName, QObject* parent)
    : QObject(parent), m_bus(bus), m_sourceUid(sourceUid), m_displayName(displayName) {}

// The paths tell how far the opening got: an empty one means the service never handed that object
// over, so there is nothing to release.
EdsAddressBook::~EdsAddressBook() {
    if (!m_viewPath.isEmpty()) {
        m_bus.asyncCall(
            QDBusMessage::createMethodCall(m_service, m_viewPath, ViewInterface, "Dispose"));
    }
    if (!m_bookPath.isEmpty()) {
        m_bus.asyncCall(bookCall(QStringLiteral("Close")));
    }
}

void EdsAddressBook::open() {
    QDBusMessage call = QDBusMessage::createMethodCall(FactoryService, FactoryPath,
                                                       FactoryInterface, "OpenAddressBook");
    call << m_sourceUid;
    // The watcher is a child of this object, so deleting the book while a call is pending drops
    // the handler with it and no reply reaches a dead object.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        // The factory learns of a new or newly enabled source a moment after we do.
        if (reply.type() == QDBusMessage::ErrorMessage && !m_retried) {
            // Never cleared, so there is one retry, 1000 ms after the first error; a second error
            // goes to fail().
            m_retried = true;
            QTimer::singleShot(FactoryCatchUp, this, &EdsAddressBook::open);
        } else if (reply.type() == QDBusMessage::ErrorMessage) {
            fail(reply.errorMessage());
        } else {
            openBook(reply);
        }
    });
}

void EdsAddressBook::whenAnswered(const QDBusMessage& call, Step next) {
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, next] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ErrorMessage) {
            fail(reply.errorMessage());
        } else if (next != nullptr) {
            (this->*next)(reply);
        }
    });
}

void EdsAddressBook::openBook(const QDBusMessage& factoryReply) {
    const QVariantList answer = factoryReply.arguments();
    if (answer.size() != 2) {
        fail(QStringLiteral("unexpected answer from the address book factory"));
        return;
    }
    // The factory answers with the book's object path and the bus name that serves it. bookCall()
    // builds on both, so it can be used only from here on.
    m_bookPath = answer.at(0).toString();
    m_service = answer.at(1).toString();
    whenAnswered(bookCall(QStringLiteral("Open")), &EdsAddressBook::createView);
}

void EdsAddressBook::createView(const QDBusMessage&) {
    QDBusMessage call = bookCall(QStringLiteral("GetView"));
    call << EveryContact;
    whenAnswered(call, &EdsAddressBook::startView);
}

void EdsAddressBook::startView(const QDBusMessage& viewReply) {
    const QVariantList answer = viewReply.arguments();
    if (answer.isEmpty()) {
        fail(QStringLiteral("unexpected answer from the address book"));
        return;
    }
    // Kept in a member because the destructor needs it to dispose of the view.
    m_viewPath = answer.at(0).value<QDBusObjectPath>().path();
    // Connected before Start, so that no contact of the first reading passes unseen; by the
    // view's own path alone, as QtDBus drops a well-known name's signals until it has learnt
    // the name's owner.
    const auto follow = [this](const char* signal, const char* slot) {
        m_bus.connect(QString(), m_viewPath, ViewInterface, QLatin1String(signal), this, slot);
    };
    follow("ObjectsAdded", SLOT(objectsAdded(QStringList)));
    // Changed contacts come as the same pairs as new ones, and insert() replaces the card stored
    // under a known UID, so one slot serves both.
    follow("ObjectsModified", SLOT(objectsAdded(QStringList)));
    follow("ObjectsRemoved", SLOT(objectsRemoved(QStringList)));
    follow("Complete", SLOT(viewComplete(QString, QString)));
    // The reply matters only if it is an error; the contacts themselves arrive through the
    // signals.
    whenAnswered(QDBusMessage::createMethodCall(m_service, m_viewPath, ViewInterface, "Start"),
                 nullptr);
}

// The view sends each contact as its vCard followed by its UID.
void EdsAddressBook::objectsAdded(const QStringList& cardsAndUids) {
    // For card1, uid1, card2, uid2 the index takes 0 and 2, storing each card under the UID after
    // it. A last card without a UID is passed over.
    for (qsizetype i = 0; i + 1 < cardsAndUids.size(); i += 2) {
        m_cardsByUid.insert(cardsAndUids.at(i + 1), cardsAndUids.at(i));
    }
    // During the first reading the batches are gathered silently; viewComplete() tells of them all
    // at once.
    if (m_read) {
        emit changed();
    }
}

void EdsAddressBook::objectsRemoved(const QStringList& uids) {
    for (const QString& uid : uids) {
        m_cardsByUid.remove(uid);
    }
    if (m_read) {
        emit changed();
    }
}

void EdsAddressBook::viewComplete(const QString& errorName, const QString& errorMessage) {
    // A Complete that comes after the first reading or after a failure is ignored, so an error in
    // it cannot empty the cards.
    if (m_read) {
        return;
    }
    if (!errorName.isEmpty()) {
        fail(errorMessage);
        return;
    }
    finishReading();
}

void EdsAddressBook::fail(const QString& message) {
    std::fprintf(stderr, "fenra: GNOME address book \"%s\" not read: %s\n",
                 qUtf8Printable(m_displayName), qUtf8Printable(message));
    // Cards of a half-finished reading go too, before the listeners are told.
    m_cardsByUid.clear();
    finishReading();
}

void EdsAddressBook::finishReading() {
    // Only fail() gets here with the book already read, as when Start is answered with an error
    // late. The emptied cards are then a change, and read() is still emitted just once.
    if (m_read) {
        emit changed();
        return;
    }
    m_read = true;
    emit read();
}

QDBusMessage EdsAddressBook::bookCall(const QString& method) const {
    return QDBusMessage::createMethodCall(m_service, m_bookPath, BookInterface, method);
}

} // namespace fenra
