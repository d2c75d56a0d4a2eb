/*
 * Tells whether the desktop has a system tray, unless a test has set the answer; each
 * NotificationAreaForTests restores the setting it found, so nested ones must end in reverse
 * order.
 */
#include "platform/gui/notification_area.h"

#include <QSystemTrayIcon>

namespace fenra {

namespace {
std::optional<bool> availableForTests;
}

bool NotificationAreaAvailable() {
    return availableForTests.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

NotificationAreaForTests::NotificationAreaForTests(bool available) : previous_(availableForTests) {
    availableForTests = available;
}

NotificationAreaForTests::~NotificationAreaForTests() {
    availableForTests = previous_;
}

void NotificationAreaForTests::SetAvailable(bool available) {
    availableForTests = available;
}

} // namespace fenra
