#include "gui/birthday_notifier.h"

#include "core/locale_names.h"
#include "data/birthday_notices.h"
#include "data/database.h"
#include "desktop/desktop_notifications.h"
#include "desktop/desktop_settings.h"
#include "desktop/icon_resource.h"

#include <QFile>

namespace fenra {

namespace {

constexpr int IconSize = 32;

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
}

void BirthdayNotifier::tellDay(const LocalDateTime& scanTime, const std::string& folder,
                               const std::vector<AddressBookPerson>& people) {
    const QDate day(scanTime.year, scanTime.month, scanTime.day);
    const QString folderName = QFile::decodeName(folder.c_str());
    if (!notificationsOn() || lastNotifiedDay(folderName) == day) {
        return;
    }
    const std::vector<BirthdayNotice> notices = birthdayNoticesOf(
        DatabaseFile, people, scanTime, userLocaleNames(), scanSettingsOf(m_settings));
    for (const BirthdayNotice& notice : notices) {
        // Remembered only once a server has shown it, so that a desktop whose notifications
        // come up late still hears of the day at the next start.
        m_notifications->send(desktopNotificationOf(notice),
                              [folderName, day] { setLastNotifiedDay(folderName, day); });
    }
}

} // namespace fenra
