// The start-up sequence of the main window and what happens when it closes.
#include "gui/main_window.h"

#include "data/database.h"
#include "data/settings_file.h"
#include "core/file_system.h"
#include "desktop/application.h"
#include "widgets/messages.h"
#include "gui/start_directory.h"

#include <QAction>
#include <QTimer>

namespace fenra {

namespace {
constexpr const char* OldListFile = "fenra.lst";
}

void TForm1::FormCreate() {
    InstallMinimizeHandler();
    StartDirectory = CurrentDirectory();
    EnsureDatabase(DatabaseFile);
    if (FileExists(SettingsFile)) {
        LoadSettings();
    } else {
        FirstStart();
    }
    ApplyFonts();
    StartupChecks();
    ScanBirthdays();
    PlayBirthdaySound();
    ApplyVisibility();
    Timer4->start();
    NotifyBirthdays();
}

void TForm1::StartupChecks() {
    ClearDisplayBuffers();
    if (!FileExists(DatabaseFile)) {
        ReportMissingDatabase();
    }
    if (FileExists(OldListFile) &&
        AskYesNo(QStringLiteral("I found `fenra.lst`!\nDo you want to delete this ?\n(if no, run "
                                "fenrato2, to translate the file to a fenra 2.0 database)"))) {
        DeleteFile(OldListFile);
    }
    Stopturning1->setEnabled(false);
}

void TForm1::ReportMissingDatabase() {
    const QString text =
        FileExists(OldListFile)
            ? QStringLiteral("The file fenra.fdb is missing! Please run `fenrato2` first")
            : QStringLiteral("The file fenra.fdb is missing! Please reinstall!");
    ShowMessageBox(text, QStringLiteral("Error !"));
    Application().Terminate();
}

void TForm1::FormClose() {
    SaveSettings();
}

} // namespace fenra
