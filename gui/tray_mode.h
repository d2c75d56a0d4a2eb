// The main window goes to the tray and comes back: Esc, the minimise button, the menu items and
// the timed hide after start-up send it there. Without a notification area it stands minimised
// with a task-bar entry instead, until an area appears.
#pragma once

#include <QObject>
#include <QTimer>

class QAction;
class QWidget;

namespace fenra {

class TaskBarEntry;
class TrayIcon;
struct Settings;

class TrayMode final : public QObject {
    Q_OBJECT
public:
    /// `removeItem` is "Remove from Traybar", which only the shown window offers.
    TrayMode(QWidget& window, TrayIcon& icon, TaskBarEntry& entry, Settings& settings,
             QAction& removeItem);

    /// At start-up, after fenra.ini's tray section: hide at once or after its seconds.
    void applyStartupRule();
    /// The start-up rule sent the window to the tray before it was ever shown.
    bool startsInTray() const { return m_startsInTray; }
    /// The timed hide of start-up is waiting.
    bool hideIsPending() const { return m_hideTimer.isActive(); }
    /// How long the timed hide waits, in milliseconds.
    int hideDelay() const { return m_hideTimer.interval(); }

    /// Esc sends the window to the tray only while armed.
    bool isEscapeArmed() const { return m_escapeArmed; }
    void disarmEscape();
    /// Arms Esc again in a moment, so that the Esc that closed a dialog is not taken.
    void rearmEscapeSoon();

public slots:
    void goToTray();
    /// The user minimised the window, or pressed Esc.
    void minimizeToTray();
    /// Takes the window out of the tray onto the screen.
    void leaveTray();
    void removeTrayIcon();

private:
    void minimizeInPlaceOfTray();
    void watchForNotificationArea();

    QWidget& m_window;
    TrayIcon& m_icon;
    TaskBarEntry& m_entry;
    Settings& m_settings;
    QAction& m_removeItem;
    QTimer m_hideTimer;
    QTimer m_escapeRearm;
    /// The window stands minimised in place of the tray until a notification area comes.
    bool m_waitingForArea = false;
    bool m_escapeArmed = true;
    bool m_startsInTray = false;
};

} // namespace fenra
