#include "desktop/desktop_settings.h"

#include "core/errors.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>

namespace fenra {

namespace {

const QString NotificationsKey = QStringLiteral("notifications");

QString desktopSettingsFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder + QStringLiteral("/fenra/desktop.conf");
}

// XDG_STATE_HOME when it is an absolute path, else ~/.local/state.
QString stateFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (QDir::isAbsolutePath(state)) {
        return state;
    }
    return QDir::homePath() + QStringLiteral("/.local/state");
}

QString notifiedDaysFile() {
    return stateFolder() + QStringLiteral("/fenra/notified.conf");
}

// One Fenra per data folder, each with its own birthdays: one key each. The folder is
// percent-encoded so that its slashes make no groups.
QString keyOf(const QString& folder) {
    return QString::fromLatin1(QUrl::toPercentEncoding(folder));
}

} // namespace

bool notificationsOn() {
    const QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    return settings.value(NotificationsKey, true).toBool();
}

void setNotificationsOn(bool on) {
    QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    settings.setValue(NotificationsKey, on);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        throw IoError(ioErrorText(EACCES));
    }
}

QDate lastNotifiedDay(const QString& folder) {
    const QSettings days(notifiedDaysFile(), QSettings::IniFormat);
    return QDate::fromString(days.value(keyOf(folder)).toString(), Qt::ISODate);
}

void setLastNotifiedDay(const QString& folder, const QDate& day) {
    QSettings days(notifiedDaysFile(), QSettings::IniFormat);
    days.setValue(keyOf(folder), day.toString(Qt::ISODate));
}

} // namespace fenra
