// The settings only Fenra for Linux has, kept in $XDG_CONFIG_HOME/fenra/desktop.conf, never
// in fenra.ini; and the days already notified, kept as state in $XDG_STATE_HOME/fenra/.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace fenra {

/// Desktop notifications of birthdays; on unless switched off.
bool notificationsOn();
/// Throws IoError when the setting cannot be stored.
void setNotificationsOn(bool on);

/// The address books shown beside fenra.fdb: files and folders of vCards, the array
/// "addressBooks" of "path" keys.
QStringList addressBookPaths();
/// Throws IoError when they cannot be stored.
void setAddressBookPaths(const QStringList& paths);

/// The last day whose birthdays were notified for the data folder; null when none was.
QDate lastNotifiedDay(const QString& folder);
void setLastNotifiedDay(const QString& folder, const QDate& day);

} // namespace fenra
