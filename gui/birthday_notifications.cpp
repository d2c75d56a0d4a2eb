// The day's birthdays told through the desktop's notifications, once a day per data folder.
#include "gui/main_window.h"

#include "desktop/desktop_settings.h"
#include "data/birthday_notices.h"
#include "data/database.h"
#include "core/locale_names.h"
#include "desktop/desktop_notifications.h"
#include "widgets/guard.h"
#include "desktop/icon_resource.h"
#include "widgets/text.h"
#include "gui/start_directory.h"

#include <QFile>

namespace fenra {

namespace {

constexpr int IconSize = 32;

DesktopNotification desktopNotificationOf(const BirthdayNotice& notice) {
    DesktopNotification notification;
    notification.summary = ToQt(notice.summary);
    for (const std::string& line : notice.lines) {
        notification.bodyLines << ToQt(line);
    }
    notification.icon =
        LoadIconResource(QStringLiteral("ICON_1")).pixmap(IconSize, IconSize).toImage();
    notification.desktopEntry = QStringLiteral("fenra");
    notification.defaultAction = QStringLiteral("View birthdays");
    return notification;
}

} // namespace

void TForm1::createNotifications() {
    Notifications = new DesktopNotifications(this);
    connect(Notifications, &DesktopNotifications::defaultActionInvoked, this,
            Guarded([this] { Viewbirthdays1Click(); }));
}

void TForm1::NotifyBirthdays() {
    const QDate day(LastScanTime.year, LastScanTime.month, LastScanTime.day);
    const QString folder = QFile::decodeName(StartDirectory.c_str());
    if (!NotificationsOn() || LastNotifiedDay(folder) == day) {
        return;
    }
    const std::vector<BirthdayNotice> notices =
        BirthdayNoticesOf(DatabaseFile, LastScanTime, UserLocaleNames(), ScanSettingsOf(settings));
    for (const BirthdayNotice& notice : notices) {
        // Remembered only once a server has shown it, so that a desktop whose notifications
        // come up late still hears of the day at the next start.
        Notifications->Send(desktopNotificationOf(notice),
                            [folder, day] { SetLastNotifiedDay(folder, day); });
    }
}

} // namespace fenra
