#include "gui/desktop_choices_store.h"

#include "desktop/desktop_settings.h"
#include "desktop/start_at_login.h"
#include "widgets/guard.h"

namespace fenra {

DesktopChoices storedDesktopChoices() {
    return {notificationsOn(), startsAtLogin()};
}

void storeDesktopChoices(const DesktopChoices& before, const DesktopChoices& after) {
    if (after.Notifications != before.Notifications) {
        runGuarded([&after] { setNotificationsOn(after.Notifications); });
    }
    if (after.StartAtLogin != before.StartAtLogin) {
        runGuarded([&after] { setStartAtLogin(after.StartAtLogin); });
    }
}

} // namespace fenra
