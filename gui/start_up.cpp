// The start-up sequence of the main window.
#include "gui/main_window.h"

#include "core/file_system.h"
#include "data/database.h"
#include "data/settings_file.h"
#include "desktop/task_bar_entry.h"
#include "gui/birthday_sound.h"
#include "gui/startup_checks.h"
#include "widgets/guard.h"

#include <QListWidget>
#include <QTimer>

namespace fenra {

namespace {
// The window manager may give the new window a task-bar entry once it maps it.
constexpr int TaskBarEntryDelay = 1;
} // namespace

void MainWindow::startUp() {
    m_startFolder = currentDirectory();
    ensureDatabase(DatabaseFile);
    if (fileExists(SettingsFile)) {
        loadSettings();
    } else {
        firstStart();
    }
    applyFonts();
    m_endsAtStartUp = !checkStartFiles();
    scanBirthdays();
    playBirthdaySound();
    applyVisibility();
    QTimer::singleShot(TaskBarEntryDelay, m_taskBarEntry, &TaskBarEntry::hideEntry);
    notifyBirthdays();
}

void MainWindow::playBirthdaySound() {
    if (m_todayList->count() == 0 || !m_settings.playSound) {
        return;
    }
    // A sound that cannot be played shows its error and start-up goes on, so that the menu
    // and tray settings are still applied.
    runGuarded([this] { m_sound->play(m_settings.soundFile); });
}

} // namespace fenra
