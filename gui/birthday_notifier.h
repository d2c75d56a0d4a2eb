// The day's birthdays told through the desktop's notifications, once a day per data folder.
#pragma once

#include "core/clock.h"
#include "data/settings.h"

#include <QObject>
#include <QTimer>
#include <string>

namespace fenra {

class DesktopNotifications;

class BirthdayNotifier final : public QObject {
    Q_OBJECT
public:
    /// `settings` is read at each telling, for the days the scan looks back and forward.
    explicit BirthdayNotifier(const Settings& settings, QObject* parent = nullptr);

    /// Tells the birthdays near the day of `scanTime` in the database of `folder`, unless
    /// notifications are off or that day was told for the folder before; before the day's time
    /// to notify, at that time.
    void tellDay(const LocalDateTime& scanTime, const std::string& folder);

signals:
    /// The user clicked one of the notifications.
    void viewRequested();

private:
    void tell(const LocalDateTime& scanTime, const QString& folder);

    const Settings& m_settings;
    DesktopNotifications* m_notifications;
    /// Runs only while the day waits for its time.
    QTimer m_waitForTime;
    std::string m_waitingFolder;
};

} // namespace fenra
