/*
 * Keeps one list of people from two sources: vCard files, read on a worker thread, and card texts
 * handed in, such as GNOME's. Each source replaces its own part, joinPeople() rebuilds the whole
 * and peopleChanged is emitted. Actions given to whenRead() are held back while a read runs or
 * card texts are awaited.
 */
#include "gui/address_book_source.h"

#include "desktop/gnome_address_books.h"
#include "gui/folder_watch.h"

#include <QFile>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace fenra {

namespace {

// Sync tools write a card as several steps (a temporary file, then a rename): one read after
// they settle.
constexpr int SettleMilliseconds = 300;
// What waits for the first read (the day's sound and notifications) waits this long for GNOME's
// books, which a slow or stuck service may never send.
constexpr std::chrono::seconds GnomeCardsWait(5);

std::vector<std::string> localPaths(const QStringList& paths) {
    std::vector<std::string> local;
    for (const QString& path : paths) {
        local.push_back(QFile::encodeName(path).toStdString());
    }
    return local;
}

} // namespace

AddressBookSource::AddressBookSource(QObject* parent)
    : QObject(parent), m_watch(new FolderWatch(this)), m_settle(new QTimer(this)),
      m_cardWait(new QTimer(this)) {
    // Being single-shot, the timer is no longer active when its timeout arrives; otherwise
    // runAfterRead() would turn back.
    m_cardWait->setSingleShot(true);
    connect(m_cardWait, &QTimer::timeout, this, &AddressBookSource::runAfterRead);
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMilliseconds);
    connect(m_settle, &QTimer::timeout, this, &AddressBookSource::startRead);
    connect(m_watch, &FolderWatch::changed, this, &AddressBookSource::readSoon);
}

AddressBookSource::~AddressBookSource() {
    if (m_reader != nullptr) {
        // The thread writes to m_read, so this object has to outlive it.
        m_reader->wait();
    }
}

void AddressBookSource::setPaths(const QStringList& paths) {
    if (paths == m_paths) {
        return;
    }
    m_paths = paths;
    startRead();
}

void AddressBookSource::setCardTexts(const QStringList& cards) {
    std::vector<std::string> texts;
    for (const QString& card : cards) {
        texts.push_back(card.toStdString());
    }
    m_fromCards = peopleOfCards(texts);
    joinPeople();
    emit peopleChanged();
    m_cardWait->stop();
    runAfterRead();
}

void AddressBookSource::followGnomeAddressBooks(bool on) {
    if (on == (m_gnomeBooks != nullptr)) {
        return;
    }
    if (!on) {
        // Removes the object before its cards are cleared, so it can bring no new ones.
        delete std::exchange(m_gnomeBooks, nullptr);
        setCardTexts({});
        return;
    }
    m_gnomeBooks = new GnomeAddressBooks(QDBusConnection::sessionBus(), this);
    if (!m_gnomeBooks->isAvailable()) {
        std::fputs("fenra: GNOME's address book service is not on the session bus\n", stderr);
        // The object is kept, so asking again does not repeat the message; no wait is started
        // either, and waiting actions are not delayed.
        return;
    }
    connect(m_gnomeBooks, &GnomeAddressBooks::cardsChanged, this,
            [this] { setCardTexts(m_gnomeBooks->cards()); });
    // Connection and wait are in place before start(), so cards that come at once are received and
    // end the wait.
    expectCardTexts(GnomeCardsWait);
    m_gnomeBooks->start();
}

void AddressBookSource::expectCardTexts(std::chrono::milliseconds limit) {
    m_cardWait->start(limit);
}

void AddressBookSource::whenRead(std::function<void()> action) {
    m_afterRead.push_back(std::move(action));
    // Runs the action within this call if nothing is pending.
    runAfterRead();
}

void AddressBookSource::runAfterRead() {
    if (m_reader != nullptr || m_cardWait->isActive()) {
        return;
    }
    // The list is emptied first: each action runs once, and one that calls whenRead() does not
    // alter the list being walked.
    for (const std::function<void()>& action : std::exchange(m_afterRead, {})) {
        action();
    }
}

void AddressBookSource::readSoon() {
    // Each change restarts the 300 ms: changes at 0, 200 and 400 ms lead to a single read at 700
    // ms.
    m_settle->start();
}

void AddressBookSource::startRead() {
    if (m_reader != nullptr) {
        // However many requests come during a read, they lead to one further read.
        m_readAgain = true;
        return;
    }
    // The thread gets its own copy of the paths and touches only m_read, which this object leaves
    // alone until the thread has finished.
    m_reader =
        QThread::create([this, paths = localPaths(m_paths)] { m_read = readAddressBooks(paths); });
    connect(m_reader, &QThread::finished, this, &AddressBookSource::takeRead);
    m_reader->start(QThread::LowPriority);
}

void AddressBookSource::takeRead() {
    m_reader->deleteLater();
    m_reader = nullptr;
    for (const std::string& problem : m_read.problems) {
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
    m_watch->follow(m_read.followed);
    m_fromFiles = std::move(m_read.people);
    m_read = {};
    joinPeople();
    if (m_readAgain) {
        m_readAgain = false;
        // m_read is emptied by now, as the new thread will write to it. Starting before
        // runAfterRead() keeps waiting actions back until the newer read is in.
        startRead();
    }
    emit peopleChanged();
    runAfterRead();
}

void AddressBookSource::joinPeople() {
    // File people come first, then those from cards; somebody found in both appears twice.
    m_people = m_fromFiles;
    m_people.insert(m_people.end(), m_fromCards.begin(), m_fromCards.end());
}

} // namespace fenra
