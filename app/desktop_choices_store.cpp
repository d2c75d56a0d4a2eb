/*
 * Reads the two desktop choices as they now stand and writes back those that differ between two
 * snapshots.
 */
#include "app/desktop_choices_store.h"

#include "app/desktop_settings.h"
#include "app/start_at_login.h"
#include "platform/gui/guard.h"

namespace fenra {

DesktopChoices StoredDesktopChoices() {
    return {NotificationsOn(), StartsAtLogin()};
}

// With before {on, off} and after {on, on}, only SetStartAtLogin runs; equal snapshots write
// nothing.
void StoreDesktopChoices(const DesktopChoices& before, const DesktopChoices& after) {
    if (after.Notifications != before.Notifications) {
        RunGuarded([&after] { SetNotificationsOn(after.Notifications); });
    }
    if (after.StartAtLogin != before.StartAtLogin) {
        RunGuarded([&after] { SetStartAtLogin(after.StartAtLogin); });
    }
}

} // namespace fenra
