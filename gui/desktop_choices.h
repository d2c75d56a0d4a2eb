// The settings only Fenra for Linux has, as the View dialog's "Desktop" frame edits them.
#pragma once

#include <QList>
#include <QTime>

namespace fenra {

struct DesktopChoices {
    /// Desktop notifications of the day's birthdays.
    bool notifications = true;
    /// The time of day they come at.
    QTime notifyTime = QTime(0, 0);
    /// The days ahead they tell of; the flag's days when empty.
    QList<int> daysBefore;
    /// Fenra starts when the user logs in.
    bool startAtLogin = false;
    /// The birthdays of GNOME's address books are shown too.
    bool gnomeAddressBooks = false;
    /// GNOME's address book service is there to be ticked; not stored.
    bool gnomeServiceThere = false;
};

} // namespace fenra
