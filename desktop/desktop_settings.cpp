/*
 * Keeps the desktop preferences in one INI file and the day of the last notification for each data
 * folder in another. Every getter opens the file anew and falls back to a default when a value is
 * missing or unreadable, so no state is held between calls. The preference setters go through
 * storeDesktopSettings, which writes at once and throws on failure. Day counts pass the same range
 * check whether they come from the file or from typed text.
 */
#include "desktop/desktop_settings.h"

#include "core/errors.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <functional>

namespace fenra {

namespace {

// These names are the file format: after a change, values stored under the old name are no longer
// found.
const QString NotificationsKey = QStringLiteral("notifications");
const QString NotifyTimeKey = QStringLiteral("notifyTime");
const QString GnomeAddressBooksKey = QStringLiteral("gnomeAddressBooks");
const QString NotifyDaysBeforeKey = QStringLiteral("notifyDaysBefore");
const QString TimeFormat = QStringLiteral("HH:mm");
constexpr int MostDaysBefore = 365;
const QString AddressBooksArray = QStringLiteral("addressBooks");
const QString AddressBookPathKey = QStringLiteral("path");

// The generic location is shared by all programs, so the program's own folder is added here.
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
    // "/home/a" becomes "%2Fhome%2Fa". The encoded text is plain ASCII, so nothing is lost in the
    // conversion.
    return QString::fromLatin1(QUrl::toPercentEncoding(folder));
}

// Takes whole numbers from 1 to 365, with spaces around them allowed: " 7 " gives 7, while "0",
// "366", "x" and an empty text give nothing.
std::optional<int> dayCountOf(const QString& text) {
    bool isNumber = false;
    const int days = text.trimmed().toInt(&isNumber);
    if (!isNumber || days < 1 || days > MostDaysBefore) {
        return std::nullopt;
    }
    return days;
}

QStringList textsOf(const QList<int>& days) {
    QStringList texts;
    for (const int count : days) {
        texts << QString::number(count);
    }
    return texts;
}

// Throws IoError when what `write` set cannot be stored.
void storeDesktopSettings(const std::function<void(QSettings&)>& write) {
    QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    write(settings);
    // Written now rather than by the destructor, after which there would be no status left to
    // check.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        throw IoError(ioErrorText(EACCES));
    }
}

void storeDesktopSetting(const QString& key, const QVariant& value) {
    storeDesktopSettings([&](QSettings& settings) { settings.setValue(key, value); });
}

} // namespace

bool notificationsOn() {
    const QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    // On until the user turns it off; the GNOME address books below are the opposite.
    return settings.value(NotificationsKey, true).toBool();
}

void setNotificationsOn(bool on) {
    storeDesktopSetting(NotificationsKey, on);
}

bool gnomeAddressBooksOn() {
    const QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    return settings.value(GnomeAddressBooksKey, false).toBool();
}

void setGnomeAddressBooksOn(bool on) {
    storeDesktopSetting(GnomeAddressBooksKey, on);
}

QTime notifyTime() {
    const QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    // A missing or malformed time fails to parse and becomes midnight.
    const QTime time = QTime::fromString(settings.value(NotifyTimeKey).toString(), TimeFormat);
    return time.isValid() ? time : QTime(0, 0);
}

void setNotifyTime(const QTime& time) {
    // Only hours and minutes are stored: 08:30:45 is read back as 08:30.
    storeDesktopSetting(NotifyTimeKey, time.toString(TimeFormat));
}

QList<int> notifyDaysBefore() {
    const QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    QList<int> days;
    for (const QString& text : settings.value(NotifyDaysBeforeKey).toStringList()) {
        // A bad entry is skipped and the others still count, while daysBeforeOf turns the whole
        // text down.
        if (const std::optional<int> count = dayCountOf(text)) {
            days << *count;
        }
    }
    return days;
}

void setNotifyDaysBefore(const QList<int>& days) {
    storeDesktopSetting(NotifyDaysBeforeKey, textsOf(days));
}

// Reads a typed list: "7, 1" gives 7 and 1, in that order and with repeats kept. A blank text is a
// valid empty list, but one bad part, such as the gap in "7,,1", gives nullopt, so callers must
// tell the two apart.
std::optional<QList<int>> daysBeforeOf(const QString& text) {
    QList<int> days;
    if (text.trimmed().isEmpty()) {
        return days;
    }
    for (const QString& part : text.split(QLatin1Char(','))) {
        const std::optional<int> count = dayCountOf(part);
        if (!count) {
            return std::nullopt;
        }
        days << *count;
    }
    return days;
}

// The result can be read back by daysBeforeOf, which trims the space after each comma.
QString textOfDaysBefore(const QList<int>& days) {
    return textsOf(days).join(QStringLiteral(", "));
}

QStringList addressBookPaths() {
    // Not const, unlike in the other getters, because reading an array moves the position inside
    // the settings object.
    QSettings settings(desktopSettingsFile(), QSettings::IniFormat);
    QStringList paths;
    const int size = settings.beginReadArray(AddressBooksArray);
    for (int entry = 0; entry < size; ++entry) {
        settings.setArrayIndex(entry);
        const QString path = settings.value(AddressBookPathKey).toString();
        if (!path.isEmpty()) {
            paths << path;
        }
    }
    settings.endArray();
    return paths;
}

void setAddressBookPaths(const QStringList& paths) {
    storeDesktopSettings([&](QSettings& settings) {
        // Clears the old array first; going from three paths to one would otherwise leave the
        // second and third entries in the file.
        settings.remove(AddressBooksArray);
        settings.beginWriteArray(AddressBooksArray, static_cast<int>(paths.size()));
        for (int entry = 0; entry < paths.size(); ++entry) {
            settings.setArrayIndex(entry);
            settings.setValue(AddressBookPathKey, paths[entry]);
        }
        settings.endArray();
    });
}

QDate lastNotifiedDay(const QString& folder) {
    const QSettings days(notifiedDaysFile(), QSettings::IniFormat);
    // A folder without a stored day gives an invalid date, which the caller has to expect.
    return QDate::fromString(days.value(keyOf(folder)).toString(), Qt::ISODate);
}

void setLastNotifiedDay(const QString& folder, const QDate& day) {
    QSettings days(notifiedDaysFile(), QSettings::IniFormat);
    // Replaces this folder's day only. Nothing is thrown from here; the file is written when
    // `days` goes out of scope.
    days.setValue(keyOf(folder), day.toString(Qt::ISODate));
}

} // namespace fenra
