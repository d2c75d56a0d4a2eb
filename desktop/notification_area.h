// Whether the desktop has a notification area to hold tray icons.
#pragma once

#include <QObject>
#include <optional>

namespace fenra {

bool notificationAreaAvailable();

/// Tells when notificationAreaAvailable may give another answer: a tray host came or went.
/// The hosts are watched from the first question on; before it, no answer could change.
class NotificationAreaWatch final : public QObject {
    Q_OBJECT
public:
    static NotificationAreaWatch& instance();

signals:
    void availabilityChanged();

private:
    friend bool notificationAreaAvailable();
    NotificationAreaWatch();
    void followHosts();

    bool m_followsHosts = false;
};

/// While alive, notificationAreaAvailable gives `available`: tests have no desktop.
class NotificationAreaForTests final {
public:
    explicit NotificationAreaForTests(bool available);
    ~NotificationAreaForTests();
    NotificationAreaForTests(const NotificationAreaForTests&) = delete;
    NotificationAreaForTests& operator=(const NotificationAreaForTests&) = delete;

    /// Sends availabilityChanged, as a tray host that comes or goes does.
    void setAvailable(bool available);

private:
    std::optional<bool> m_previous;
};

} // namespace fenra
