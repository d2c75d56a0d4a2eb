/*
 * Gathers the desktop choices from their separate stores into one struct, and writes back the
 * fields that differ between two copies of it. A caller keeps a copy from before the editing and
 * passes both, so an untouched choice causes no write.
 */
#include "gui/desktop_choices_store.h"

#include "desktop/desktop_settings.h"
#include "desktop/gnome_address_books.h"
#include "desktop/start_at_login.h"
#include "widgets/guard.h"

namespace fenra {

// The braces fill DesktopChoices by position, so this order must follow the order of its fields.
DesktopChoices storedDesktopChoices() {
    return {notificationsOn(),     notifyTime(),
            notifyDaysBefore(),    startsAtLogin(),
            gnomeAddressBooksOn(), GnomeAddressBooks(QDBusConnection::sessionBus()).isAvailable()};
}

void storeDesktopChoices(const DesktopChoices& before, const DesktopChoices& after) {
    // Each write has a guard of its own, so an exception here does not skip the comparisons below.
    if (after.notifications != before.notifications) {
        runGuarded([&after] { setNotificationsOn(after.notifications); });
    }
    if (after.notifyTime != before.notifyTime) {
        runGuarded([&after] { setNotifyTime(after.notifyTime); });
    }
    if (after.daysBefore != before.daysBefore) {
        runGuarded([&after] { setNotifyDaysBefore(after.daysBefore); });
    }
    if (after.startAtLogin != before.startAtLogin) {
        runGuarded([&after] { setStartAtLogin(after.startAtLogin); });
    }
    if (after.gnomeAddressBooks != before.gnomeAddressBooks) {
        runGuarded([&after] { setGnomeAddressBooksOn(after.gnomeAddressBooks); });
    }
}

} // namespace fenra
