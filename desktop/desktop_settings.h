// The settings only Fenra for Linux has, kept in $XDG_CONFIG_HOME/fenra/desktop.conf, never
// in fenra.ini; and the days already notified, kept as state in $XDG_STATE_HOME/fenra/.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace fenra {

/// Desktop notifications of birthdays; on unless switched off.
bool notificationsOn();
/// Throws IoError when the setting cannot be stored.
void setNotificationsOn(bool on);

/// The birthdays of GNOME's address books shown too; off unless switched on.
bool gnomeAddressBooksOn();
/// Throws IoError when the setting cannot be stored.
void setGnomeAddressBooksOn(bool on);

/// The time of day the day's birthdays are told at; midnight unless a valid "HH:MM" is set.
QTime notifyTime();
/// Throws IoError when the setting cannot be stored.
void setNotifyTime(const QTime& time);

/// The days ahead whose birthdays are told as coming, in place of the flag's days; empty unless
/// set. Values a hand-edited file gives that are no whole number of days are passed over.
QList<int> notifyDaysBefore();
/// Throws IoError when the setting cannot be stored.
void setNotifyDaysBefore(const QList<int>& days);
/// The days of a comma-separated text ("7, 1"); none when one of them is no whole number from 1
/// to 365.
std::optional<QList<int>> daysBeforeOf(const QString& text);
/// The text of days as the setting and the View dialog show them.
QString textOfDaysBefore(const QList<int>& days);
/// The address books shown beside fenra.fdb: files and folders of vCards, the array
/// "addressBooks" of "path" keys.
QStringList addressBookPaths();
/// Throws IoError when they cannot be stored.
void setAddressBookPaths(const QStringList& paths);

/// The last day whose birthdays were notified for the data folder; null when none was.
QDate lastNotifiedDay(const QString& folder);
void setLastNotifiedDay(const QString& folder, const QDate& day);

} // namespace fenra
