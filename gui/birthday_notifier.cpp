/*
 * Turns the birthday notices of a day into desktop notifications, now or at the time set for them.
 * tellDay() decides whether to skip, wait or tell; when a wait ends, the timer calls it again with
 * the saved folder and people and a fresh clock, so its checks are all made anew. tell() sends the
 * notices, and the callback of a shown one stores the day that tellDay() checks. Addresses for
 * writing stay here under generated keys, and a clicked action brings its key back to writeTo().
 */
#include "gui/birthday_notifier.h"

#include "core/locale_names.h"
#include "data/birthday_notices.h"
#include "data/database.h"
#include "desktop/desktop_notifications.h"
#include "desktop/desktop_settings.h"
#include "desktop/icon_resource.h"
#include "desktop/mail_program.h"
#include "widgets/guard.h"

#include <QFile>

namespace fenra {

namespace {

constexpr int IconSize = 32;
// Recipients beyond this many get no action on the notification.
constexpr int MostWriteActions = 3;
const QString BirthdaySubject = QStringLiteral("Happy birthday!");

DesktopNotification desktopNotificationOf(const BirthdayNotice& notice) {
    DesktopNotification notification;
    notification.summary = QString::fromStdString(notice.summary);
    for (const std::string& line : notice.lines) {
        notification.bodyLines << QString::fromStdString(line);
    }
    notification.icon =
        loadIconResource(QStringLiteral("ICON_1")).pixmap(IconSize, IconSize).toImage();
    notification.desktopEntry = QStringLiteral("fenra");
    notification.defaultAction = QStringLiteral("View birthdays");
    return notification;
}

} // namespace

BirthdayNotifier::BirthdayNotifier(const Settings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_notifications(new DesktopNotifications(this)) {
    connect(m_notifications, &DesktopNotifications::defaultActionInvoked, this,
            &BirthdayNotifier::viewRequested);
    connect(m_notifications, &DesktopNotifications::actionInvoked, this,
            [this](const QString& key) { runGuarded([this, &key] { writeTo(key); }); });
    // One wait gives one call; tellDay() starts the timer again if it is still too early.
    m_waitForTime.setSingleShot(true);
    // Hours ahead, a coarse timer could come minutes early.
    m_waitForTime.setTimerType(Qt::PreciseTimer);
    connect(&m_waitForTime, &QTimer::timeout, this,
            guarded([this] { tellDay(currentDateTime(), m_waitingFolder, m_waitingPeople); }));
}

void BirthdayNotifier::tellDay(const LocalDateTime& scanTime, const std::string& folder,
                               const std::vector<AddressBookPerson>& people) {
    // A new call replaces the wait of an earlier one even when it returns just below, so a folder
    // left behind is not told later.
    m_waitForTime.stop();
    const QDate day(scanTime.year, scanTime.month, scanTime.day);
    const QString folderName = QFile::decodeName(folder.c_str());
    if (!notificationsOn() || lastNotifiedDay(folderName) == day) {
        return;
    }
    const QTime now(scanTime.hour, scanTime.minute, scanTime.second);
    const QTime due = notifyTime();
    if (now < due) {
        // A timer that comes early, or a clock set back, only waits again.
        m_waitingFolder = folder;
        // When the timer made the call, `folder` and `people` refer to these very members;
        // assigning a string or vector to itself leaves it as it was.
        m_waitingPeople = people;
        // At 08:30:00 with 09:00:00 due, this waits 1,800,000 ms.
        m_waitForTime.start(now.msecsTo(due));
        return;
    }
    tell(scanTime, folderName, people);
}

void BirthdayNotifier::tell(const LocalDateTime& scanTime, const QString& folderName,
                            const std::vector<AddressBookPerson>& people) {
    const QDate day(scanTime.year, scanTime.month, scanTime.day);
    const QList<int> daysBefore = notifyDaysBefore();
    const std::vector<BirthdayNotice> notices = birthdayNoticesOf(
        DatabaseFile, people, scanTime, userLocaleNames(), scanSettingsOf(m_settings),
        std::vector<int>(daysBefore.begin(), daysBefore.end()));
    // With no notices nothing is sent and the day is not remembered, so a later call on the same
    // day looks again. With several, the first one shown marks the whole day as told.
    for (const BirthdayNotice& notice : notices) {
        DesktopNotification notification = desktopNotificationOf(notice);
        addWriteActions(notice, notification);
        // Remembered only once a server has shown it, so that a desktop whose notifications
        // come up late still hears of the day at the next start.
        m_notifications->send(notification,
                              [folderName, day] { setLastNotifiedDay(folderName, day); });
    }
}

void BirthdayNotifier::addWriteActions(const BirthdayNotice& notice,
                                       DesktopNotification& notification) {
    for (const MailRecipient& recipient : notice.writeTo) {
        const QString address = QString::fromStdString(recipient.address);
        // An address that fails the check takes up none of the places, so a later recipient can
        // still have it.
        if (notification.actions.size() == MostWriteActions || !isMailAddress(address)) {
            continue;
        }
        // The number comes from the size of the hash, which nothing here shrinks, so keys stay
        // unique across notifications: with four addresses held, the next key is "write-5".
        // Removing entries would let a key be used twice.
        const QString key = QStringLiteral("write-%1").arg(m_mailAddresses.size() + 1);
        m_mailAddresses.insert(key, address);
        notification.actions.append(
            {key, QStringLiteral("Write to ") + QString::fromStdString(recipient.name)});
    }
}

void BirthdayNotifier::writeTo(const QString& key) {
    const auto address = m_mailAddresses.constFind(key);
    // A key that was not handed out here is ignored.
    if (address != m_mailAddresses.constEnd()) {
        writeMailTo(*address, BirthdaySubject);
    }
}

} // namespace fenra
