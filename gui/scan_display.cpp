// The main window's refresh: the near-birthday scan shown in the lines, lists and tray.
#include "gui/main_window.h"

#include "core/clock.h"
#include "core/code_page.h"
#include "core/locale_names.h"
#include "data/birthday_scan.h"
#include "data/database.h"
#include "data/date_line.h"
#include "desktop/tray_icon.h"
#include "widgets/messages.h"
#include "widgets/text.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace fenra {

namespace {

// What the scan sets before it reads the database, and so keeps when reading fails.
void showLines(MainWindow& form, const ScanResult& result) {
    // Only shown, so in the user's language even where Windows-1252 cannot hold its names.
    form.DatumLbl->setText(QString::fromStdString(
        dateLineText(form.LastScanTime, form.settings.shortDate, userShownLocaleNames())));
    form.CounterLbl->setText(toQt(result.counterLine));
    if (result.countdownError) {
        showError(QString::fromStdString(cp1252ToUtf8(*result.countdownError)));
    }
    form.MaanLbl->setText(toQt(result.moonLine));
    if (result.flagStarts) {
        form.Timer1->start();
        form.Stopturning1->setEnabled(true);
    }
}

// A line longer than any screen is cut for display only, so that laying it out and drawing
// it stay quick; the file keeps it whole.
constexpr qsizetype LongestShownLine = 1000;

void fillList(QListWidget* list, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (line.size() <= static_cast<std::size_t>(LongestShownLine)) {
            list->addItem(toQt(line));
        } else {
            list->addItem(toQt(std::string_view(line).substr(0, LongestShownLine - 1)) +
                          QChar(0x2026));
        }
    }
}

} // namespace

void MainWindow::scanBirthdays() {
    FenraLst1->clear();
    FenraLst2->clear();
    FenraLst3->clear();
    clearDisplayBuffers();
    Timer1->stop();
    Stopturning1->setEnabled(false);

    LastScanTime = currentDateTime();
    ScanResult result;
    try {
        fenra::scanBirthdays(DatabaseFile, LastScanTime, userLocaleNames(),
                             scanSettingsOf(settings), TurningAllowed, result);
    } catch (...) {
        showLines(*this, result);
        throw;
    }
    showLines(*this, result);
    DisplayBuffers = std::move(result.records);
    ListLineWidth = result.widths.lineWidth();
    fillList(FenraLst1, result.listLines[0]);
    fillList(FenraLst2, result.listLines[1]);
    fillList(FenraLst3, result.listLines[2]);
    TrayIcon->setToolTip(toQt(result.toolTip));
    layoutWindow();
}

void MainWindow::clearDisplayBuffers() {
    fenra::clearDisplayBuffers(DisplayBuffers);
}

} // namespace fenra
