#include "gui/desktop_choices_store.h"

#include "desktop/desktop_settings.h"
#include "desktop/start_at_login.h"
#include "widgets/guard.h"

namespace fenra {

DesktopChoices StoredDesktopChoices() {
    return {NotificationsOn(), StartsAtLogin()};
}

void StoreDesktopChoices(const DesktopChoices& before, const DesktopChoices& after) {
    if (after.Notifications != before.Notifications) {
        RunGuarded([&after] { SetNotificationsOn(after.Notifications); });
    }
    if (after.StartAtLogin != before.StartAtLogin) {
        RunGuarded([&after] { SetStartAtLogin(after.StartAtLogin); });
    }
}

} // namespace fenra
