/*
 * Moves the window between the screen and the notification area. The start-up rule, the hide timer
 * and minimising lead to goToTray, which hides the window only if an area is available. Otherwise
 * the window is minimised with its task-bar entry and m_waitingForArea is set, so that the next
 * change of availability tries again.
 */
#include "gui/tray_mode.h"

#include "data/settings.h"
#include "desktop/notification_area.h"
#include "desktop/task_bar_entry.h"
#include "desktop/tray_icon.h"
#include "widgets/guard.h"

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace fenra {

namespace {
constexpr int DesignHideDelay = 10000;
constexpr int EscapeRearmDelay = 100;
} // namespace

TrayMode::TrayMode(QWidget& window, TrayIcon& icon, TaskBarEntry& entry, Settings& settings,
                   QAction& removeItem)
    : QObject(&window), m_window(window), m_icon(icon), m_entry(entry), m_settings(settings),
      m_removeItem(removeItem) {
    m_hideTimer.setInterval(DesignHideDelay);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, guarded([this] { goToTray(); }));
    m_escapeRearm.setInterval(EscapeRearmDelay);
    m_escapeRearm.setSingleShot(true);
    connect(&m_escapeRearm, &QTimer::timeout, this, [this] { m_escapeArmed = true; });
    connect(&NotificationAreaWatch::instance(), &NotificationAreaWatch::availabilityChanged, this,
            guarded([this] { watchForNotificationArea(); }));
    connect(&entry, &TaskBarEntry::minimized, this, guarded([this] { minimizeToTray(); }));
}

void TrayMode::applyStartupRule() {
    if (!m_settings.hideToTrayAtStart || !m_settings.showTrayIcon) {
        return;
    }
    if (m_settings.trayAfterSeconds != 0) {
        // A negative time never comes; beyond the timer's range it waits as long as it can.
        const long long milliseconds = m_settings.trayAfterSeconds * 1000LL;
        // The product is long long, so the limit can be applied before the cast: 5 seconds give
        // 5000 ms, while 3000000 seconds are cut to INT_MAX, 2147483647 ms.
        if (milliseconds > 0) {
            m_hideTimer.start(static_cast<int>(std::min<long long>(milliseconds, INT_MAX)));
        }
        return;
    }
    // Noted separately because goToTray only minimises the window when there is no area.
    m_startsInTray = notificationAreaAvailable();
    goToTray();
}

void TrayMode::disarmEscape() {
    m_escapeArmed = false;
}

void TrayMode::rearmEscapeSoon() {
    // Starting a running timer restarts it, so Esc is armed 100 ms after the last call.
    m_escapeRearm.start();
}

void TrayMode::goToTray() {
    // The window may get here before the timed hide is due; left running, the timer would hide it
    // again later.
    m_hideTimer.stop();
    if (!notificationAreaAvailable()) {
        minimizeInPlaceOfTray();
        return;
    }
    m_waitingForArea = false;
    m_window.hide();
    m_removeItem.setEnabled(false);
    m_icon.setVisible(true);
}

void TrayMode::minimizeToTray() {
    // Minimised with its dialog, the window comes back with it: the tray icon is no way back
    // while a modal dialog is open.
    if (QApplication::activeModalWidget() != nullptr) {
        m_entry.restoreWindow();
        return;
    }
    goToTray();
}

void TrayMode::leaveTray() {
    m_window.hide();
    m_entry.restoreWindow();
    m_window.show();
    m_removeItem.setEnabled(true);
}

void TrayMode::removeTrayIcon() {
    m_icon.setVisible(false);
    m_settings.showTrayIcon = false;
}

void TrayMode::minimizeInPlaceOfTray() {
    // Hidden without a tray icon, the window could never be reached again.
    m_entry.minimizeWithEntry();
    m_waitingForArea = true;
}

void TrayMode::watchForNotificationArea() {
    if (!m_waitingForArea) {
        return;
    }
    // The user has brought the window back in the meantime, so an area that appears now must not
    // hide it.
    if (!m_window.isMinimized()) {
        m_waitingForArea = false;
    } else if (notificationAreaAvailable()) {
        goToTray();
    }
}

} // namespace fenra
