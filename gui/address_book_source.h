// The address books shown beside fenra.fdb, read off the GUI thread and followed as they change.
#pragma once

#include "data/address_book_person.h"
#include "exchange/address_book_reading.h"

#include <QObject>
#include <QStringList>
#include <chrono>
#include <functional>
#include <vector>

class QThread;
class QTimer;

namespace fenra {

class FolderWatch;
class GnomeAddressBooks;

class AddressBookSource final : public QObject {
    Q_OBJECT
public:
    explicit AddressBookSource(QObject* parent = nullptr);
    /// Waits for a read under way, which touches this object's result.
    ~AddressBookSource() override;

    /// Reads the paths anew, unless they are the ones read already, and follows them.
    void setPaths(const QStringList& paths);
    /// The cards of a source that is no file (GNOME's address books, as vCard texts); they are
    /// read as the cards of a file and shown with the files' people.
    void setCardTexts(const QStringList& cards);
    /// Follows GNOME's address books, when `on` and the service is there, as such cards.
    void followGnomeAddressBooks(bool on);

    /// Every person with a birthday, of the files first.
    const std::vector<AddressBookPerson>& people() const { return m_people; }

    /// Runs `action` once the paths set have been read and the cards expected have come: at once
    /// when nothing is under way.
    void whenRead(std::function<void()> action);

signals:
    /// The people changed: after every read, and when the cards are set.
    void peopleChanged();

private:
    void readSoon();
    void startRead();
    void takeRead();
    void joinPeople();
    void runAfterRead();
    void expectCardTexts(std::chrono::milliseconds limit);

    QStringList m_paths;
    FolderWatch* m_watch;
    QTimer* m_settle;
    /// Runs only while cards are expected.
    QTimer* m_cardWait;
    GnomeAddressBooks* m_gnomeBooks = nullptr;
    QThread* m_reader = nullptr;
    bool m_readAgain = false;
    AddressBookRead m_read;
    std::vector<AddressBookPerson> m_fromFiles;
    std::vector<AddressBookPerson> m_fromCards;
    std::vector<AddressBookPerson> m_people;
    std::vector<std::function<void()>> m_afterRead;
};

} // namespace fenra
