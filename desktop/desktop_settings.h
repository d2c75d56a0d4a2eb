// The settings only Fenra for Linux has, kept in $XDG_CONFIG_HOME/fenra/desktop.conf, never
// in fenra.ini; and the days already notified, kept as state in $XDG_STATE_HOME/fenra/.
#pragma once

#include <QDate>
#include <QString>

namespace fenra {

/// Desktop notifications of birthdays; on unless switched off.
bool NotificationsOn();
/// Throws EInOutError when the setting cannot be stored.
void SetNotificationsOn(bool on);

/// The last day whose birthdays were notified for the data folder; null when none was.
QDate LastNotifiedDay(const QString& folder);
void SetLastNotifiedDay(const QString& folder, const QDate& day);

} // namespace fenra
