// The main window's refresh: the near-birthday scan shown in the lines, lists and tray.
#include "gui/main_window.h"

#include "core/clock.h"
#include "core/code_page.h"
#include "core/locale_names.h"
#include "data/birthday_scan.h"
#include "data/database.h"
#include "data/date_line.h"
#include "desktop/tray_icon.h"
#include "gui/day_change_watch.h"
#include "gui/flag_animation.h"
#include "widgets/messages.h"
#include "widgets/text.h"

#include <QLabel>
#include <QListWidget>

namespace fenra {

namespace {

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
    for (QListWidget* list : lists()) {
        list->clear();
    }
    m_flag->stop();
    m_lastScanTime = currentDateTime();
    m_dayChangeWatch->setShownDay(m_lastScanTime);
    // What the scan sets before it reads the database stays when reading fails.
    const auto showLines = [this](const ScanResult& result) {
        // Only shown, so in the user's language even where Windows-1252 cannot hold its names.
        m_dateLine->setText(QString::fromStdString(
            dateLineText(m_lastScanTime, m_settings.shortDate, userShownLocaleNames())));
        m_countdownLine->setText(toQt(result.counterLine));
        if (result.countdownError) {
            showError(QString::fromStdString(cp1252ToUtf8(*result.countdownError)));
        }
        m_moonLine->setText(toQt(result.moonLine));
        if (result.flagStarts) {
            m_flag->start();
        }
    };
    ScanResult result;
    try {
        fenra::scanBirthdays(DatabaseFile, m_lastScanTime, userLocaleNames(),
                             scanSettingsOf(m_settings), m_flag->isAllowed(), result);
    } catch (...) {
        showLines(result);
        throw;
    }
    showLines(result);
    m_listLineWidth = result.widths.lineWidth();
    fillList(m_pastList, result.listLines[0]);
    fillList(m_todayList, result.listLines[1]);
    fillList(m_comingList, result.listLines[2]);
    m_trayIcon->setToolTip(toQt(result.toolTip));
    layoutWindow();
}

void MainWindow::rescan() {
    resetLists();
    scanBirthdays();
}

void MainWindow::moveToNewDay() {
    rescan();
    notifyBirthdays();
}

} // namespace fenra
