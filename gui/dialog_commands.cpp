// The commands that open a dialog: Esc is disarmed while the dialog is open and for a moment
// after, so the Esc that closes a dialog does not send the main window to the tray.
#include "gui/main_window.h"

#include "core/file_system.h"
#include "desktop/task_bar_entry.h"
#include "gui/birthday_sound.h"
#include "gui/tray_mode.h"

namespace fenra {

namespace {

/// Runs its action when the scope ends, also by an exception.
class AtScopeEnd final {
public:
    explicit AtScopeEnd(std::function<void()> action) : m_action(std::move(action)) {}
    ~AtScopeEnd() { m_action(); }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    std::function<void()> m_action;
};

} // namespace

void MainWindow::runDialogCommand(const std::function<void()>& showDialog,
                                  const std::function<void()>& followUp) {
    m_trayMode->disarmEscape();
    // A failing dialog or follow-up must not leave Esc disarmed for the rest of the run.
    const AtScopeEnd rearm([this] { m_trayMode->rearmEscapeSoon(); });
    showDialog();
    m_taskBarEntry->hideEntry();
    if (followUp) {
        followUp();
    }
}

void MainWindow::showAbout() {
    runDialogCommand(m_dialogs.about);
}

void MainWindow::showSearch() {
    runDialogCommand(m_dialogs.search);
}

void MainWindow::showHelp() {
    runDialogCommand(m_dialogs.help);
}

void MainWindow::editBirthdays() {
    runDialogCommand(m_dialogs.editBirthdays, [this] { rescan(); });
}

void MainWindow::showFontSettings() {
    runDialogCommand(m_dialogs.fonts, [this] {
        applyFonts();
        layoutWindow();
        saveSettings();
    });
}

void MainWindow::showViewSettings() {
    runDialogCommand(
        [this] {
            m_sound->stop();
            m_dialogs.view();
        },
        [this] {
            // The dialog's file chooser may have changed folders; failing to go back is no error.
            setCurrentDirectory(m_startFolder);
            scanBirthdays();
            applyVisibility();
            saveSettings();
        });
}

} // namespace fenra
