/*
 * Answers whether a tray host is there now and signals when that may change. Without a test
 * override, each question reads the kind TrayHostWatch currently reports, and the first one also
 * connects that watch's signal to the one here. An override answers before the hosts are asked.
 */
#include "desktop/notification_area.h"

#include "desktop/tray_host.h"

namespace fenra {

namespace {
std::optional<bool> availableForTests;
}

bool notificationAreaAvailable() {
    if (availableForTests) {
        return *availableForTests;
    }
    NotificationAreaWatch::instance().followHosts();
    // Not Qt's answer: Qt keeps its first one, and a tray host may start later.
    return TrayHostWatch::instance().kind() != TrayHostKind::None;
}

NotificationAreaWatch& NotificationAreaWatch::instance() {
    static NotificationAreaWatch* watch = new NotificationAreaWatch;
    return *watch;
}

NotificationAreaWatch::NotificationAreaWatch() = default;

void NotificationAreaWatch::followHosts() {
    if (!m_followsHosts) {
        m_followsHosts = true;
        connect(&TrayHostWatch::instance(), &TrayHostWatch::changed, this,
                &NotificationAreaWatch::availabilityChanged);
    }
}

// Keeps the override it replaces, so nested ones unwind: false inside true gives true back at the
// end of the inner one.
NotificationAreaForTests::NotificationAreaForTests(bool available) : m_previous(availableForTests) {
    availableForTests = available;
}

NotificationAreaForTests::~NotificationAreaForTests() {
    availableForTests = m_previous;
}

void NotificationAreaForTests::setAvailable(bool available) {
    availableForTests = available;
    emit NotificationAreaWatch::instance().availabilityChanged();
}

} // namespace fenra
