// The day's birthdays told through the desktop's notifications, once a day per data folder.
#pragma once

#include "core/clock.h"
#include "data/address_book_person.h"
#include "data/settings.h"

#include <QObject>
#include <string>
#include <vector>

namespace fenra {

class DesktopNotifications;

class BirthdayNotifier final : public QObject {
    Q_OBJECT
public:
    /// `settings` is read at each telling, for the days the scan looks back and forward.
    explicit BirthdayNotifier(const Settings& settings, QObject* parent = nullptr);

    /// Tells the birthdays near the day of `scanTime` in the database of `folder` and of the
    /// address books' `people`, unless notifications are off or that day was told for the
    /// folder before.
    void tellDay(const LocalDateTime& scanTime, const std::string& folder,
                 const std::vector<AddressBookPerson>& people);

signals:
    /// The user clicked one of the notifications.
    void viewRequested();

private:
    const Settings& m_settings;
    DesktopNotifications* m_notifications;
};

} // namespace fenra
