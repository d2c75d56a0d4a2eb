// The day's birthdays told through the desktop's notifications, once a day per data folder.
#include "gui/main_window.h"

#include "core/locale_names.h"
#include "data/birthday_notices.h"
#include "data/database.h"
#include "desktop/desktop_notifications.h"
#include "desktop/desktop_settings.h"
#include "desktop/icon_resource.h"
#include "widgets/guard.h"
#include "widgets/text.h"

#include <QFile>

namespace fenra {

namespace {

constexpr int IconSize = 32;

DesktopNotification desktopNotificationOf(const BirthdayNotice& notice) {
    DesktopNotification notification;
    notification.summary = toQt(notice.summary);
    for (const std::string& line : notice.lines) {
        notification.bodyLines << toQt(line);
    }
    notification.icon =
        loadIconResource(QStringLiteral("ICON_1")).pixmap(IconSize, IconSize).toImage();
    notification.desktopEntry = QStringLiteral("fenra");
    notification.defaultAction = QStringLiteral("View birthdays");
    return notification;
}

} // namespace

void MainWindow::createNotifications() {
    m_notifications = new DesktopNotifications(this);
    connect(m_notifications, &DesktopNotifications::defaultActionInvoked, this,
            guarded([this] { showFromTray(); }));
}

void MainWindow::notifyBirthdays() {
    const QDate day(m_lastScanTime.year, m_lastScanTime.month, m_lastScanTime.day);
    const QString folder = QFile::decodeName(m_startFolder.c_str());
    if (!notificationsOn() || lastNotifiedDay(folder) == day) {
        return;
    }
    const std::vector<BirthdayNotice> notices = birthdayNoticesOf(
        DatabaseFile, m_lastScanTime, userLocaleNames(), scanSettingsOf(m_settings));
    for (const BirthdayNotice& notice : notices) {
        // Remembered only once a server has shown it, so that a desktop whose notifications
        // come up late still hears of the day at the next start.
        m_notifications->send(desktopNotificationOf(notice),
                              [folder, day] { setLastNotifiedDay(folder, day); });
    }
}

} // namespace fenra
