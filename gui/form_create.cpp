// The start-up sequence of the main window and what happens when it closes.
#include "gui/main_window.h"

#include "core/file_system.h"
#include "data/database.h"
#include "data/settings_file.h"
#include "desktop/application.h"
#include "gui/start_directory.h"
#include "widgets/messages.h"

#include <QAction>
#include <QTimer>

namespace fenra {

namespace {
constexpr const char* OldListFile = "fenra.lst";
}

// The order matters: ensureDatabase() runs before startupChecks(), which reports the database only
// if it is still absent, and loadSettings() or firstStart() has run before applyFonts() reads the
// settings.
void MainWindow::formCreate() {
    installMinimizeHandler();
    StartDirectory = currentDirectory();
    ensureDatabase(DatabaseFile);
    if (fileExists(SettingsFile)) {
        loadSettings();
    } else {
        firstStart();
    }
    applyFonts();
    startupChecks();
    scanBirthdays();
    playBirthdaySound();
    applyVisibility();
    Timer4->start();
    notifyBirthdays();
}

void MainWindow::startupChecks() {
    clearDisplayBuffers();
    if (!fileExists(DatabaseFile)) {
        reportMissingDatabase();
    }
    // The file test comes first, so the question appears only when the old list exists. Answering
    // no keeps the file, and the question returns at the next start.
    if (fileExists(OldListFile) &&
        askYesNo(QStringLiteral("I found `fenra.lst`!\nDo you want to delete this ?\n(if no, run "
                                "fenrato2, to translate the file to a fenra 2.0 database)"))) {
        deleteFile(OldListFile);
    }
    Stopturning1->setEnabled(false);
}

// An old list can still be translated, so its presence decides between the advice to run fenrato2
// and the advice to reinstall.
void MainWindow::reportMissingDatabase() {
    const QString text =
        fileExists(OldListFile)
            ? QStringLiteral("The file fenra.fdb is missing! Please run `fenrato2` first")
            : QStringLiteral("The file fenra.fdb is missing! Please reinstall!");
    showMessageBox(text, QStringLiteral("Error !"));
    Application().Terminate();
}

void MainWindow::formClose() {
    saveSettings();
}

} // namespace fenra
