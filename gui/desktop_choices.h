// The settings only Fenra for Linux has, as the View dialog's "Desktop" frame edits them.
#pragma once

namespace fenra {

struct DesktopChoices {
    /// Desktop notifications of the day's birthdays.
    bool notifications = true;
    /// Fenra starts when the user logs in.
    bool startAtLogin = false;
};

} // namespace fenra
