#include "gui/birthday_notifier.h"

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

BirthdayNotifier::BirthdayNotifier(const Settings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_notifications(new DesktopNotifications(this)) {
    connect(m_notifications, &DesktopNotifications::defaultActionInvoked, this,
            &BirthdayNotifier::viewRequested);
    m_waitForTime.setSingleShot(true);
    // Hours ahead, a coarse timer could come minutes early.
    m_waitForTime.setTimerType(Qt::PreciseTimer);
    connect(&m_waitForTime, &QTimer::timeout, this,
            guarded([this] { tellDay(currentDateTime(), m_waitingFolder); }));
}

void BirthdayNotifier::tellDay(const LocalDateTime& scanTime, const std::string& folder) {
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
        m_waitForTime.start(now.msecsTo(due));
        return;
    }
    tell(scanTime, folderName);
}

void BirthdayNotifier::tell(const LocalDateTime& scanTime, const QString& folderName) {
    const QDate day(scanTime.year, scanTime.month, scanTime.day);
    const QList<int> daysBefore = notifyDaysBefore();
    const std::vector<BirthdayNotice> notices =
        birthdayNoticesOf(DatabaseFile, scanTime, userLocaleNames(), scanSettingsOf(m_settings),
                          std::vector<int>(daysBefore.begin(), daysBefore.end()));
    for (const BirthdayNotice& notice : notices) {
        // Remembered only once a server has shown it, so that a desktop whose notifications
        // come up late still hears of the day at the next start.
        m_notifications->send(desktopNotificationOf(notice),
                              [folderName, day] { setLastNotifiedDay(folderName, day); });
    }
}

} // namespace fenra
