// Whether the desktop has a notification area to hold tray icons.
#pragma once

#include <optional>

namespace fenra {

bool notificationAreaAvailable();

/// While alive, notificationAreaAvailable gives `available`: tests have no desktop.
class NotificationAreaForTests final {
public:
    explicit NotificationAreaForTests(bool available);
    ~NotificationAreaForTests();
    NotificationAreaForTests(const NotificationAreaForTests&) = delete;
    NotificationAreaForTests& operator=(const NotificationAreaForTests&) = delete;

    void setAvailable(bool available);

private:
    std::optional<bool> m_previous;
};

} // namespace fenra
