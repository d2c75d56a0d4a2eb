// The day's birthdays told through the desktop's notifications, once a day per data folder.
#pragma once

#include "core/clock.h"
#include "data/address_book_person.h"
#include "data/settings.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

namespace fenra {

class DesktopNotifications;
struct BirthdayNotice;
struct DesktopNotification;

class BirthdayNotifier final : public QObject {
    Q_OBJECT
public:
    /// `settings` is read at each telling, for the days the scan looks back and forward.
    explicit BirthdayNotifier(const Settings& settings, QObject* parent = nullptr);

    /// Tells the birthdays near the day of `scanTime` in the database of `folder` and of the
    /// address books' `people`, unless notifications are off or that day was told for the
    /// folder before; before the day's time to notify, at that time. Today's people whose cards
    /// give an address can be written to from the notification.
    void tellDay(const LocalDateTime& scanTime, const std::string& folder,
                 const std::vector<AddressBookPerson>& people);

signals:
    /// The user clicked one of the notifications.
    void viewRequested();

private:
    void tell(const LocalDateTime& scanTime, const QString& folder,
              const std::vector<AddressBookPerson>& people);
    void addWriteActions(const BirthdayNotice& notice, DesktopNotification& notification);
    void writeTo(const QString& key);

    const Settings& m_settings;
    DesktopNotifications* m_notifications;
    /// Runs only while the day waits for its time.
    QTimer m_waitForTime;
    std::string m_waitingFolder;
    std::vector<AddressBookPerson> m_waitingPeople;
    /// The addresses of the "Write to" actions sent, by their keys.
    QHash<QString, QString> m_mailAddresses;
};

} // namespace fenra
