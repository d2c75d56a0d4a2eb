// The main window's side of fenra.ini: reading at start-up with the window placed on the way,
// the defaults of a first start and saving.
#include "gui/main_window.h"

#include "data/default_settings.h"
#include "data/settings_file.h"
#include "gui/about_dialog.h"
#include "gui/help_window.h"
#include "gui/tray_mode.h"
#include "widgets/color.h"
#include "widgets/guard.h"
#include "widgets/messages.h"

#include <QLabel>
#include <QListWidget>

namespace fenra {

namespace {

constexpr int DefaultLeft = 284;
constexpr int DefaultTop = 247;
// The design fonts are given in pixels at this resolution; their size in points follows from it.
constexpr int DesignPixelsPerInch = 96;

std::uint8_t styleOf(const QFont& font) {
    return static_cast<std::uint8_t>((font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) |
                                     (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0));
}

int pointSizeOf(const QFont& font) {
    if (font.pointSize() > 0) {
        return font.pointSize();
    }
    return (font.pixelSize() * 72 + DesignPixelsPerInch / 2) / DesignPixelsPerInch;
}

void takeFont(Settings& settings, int target, const QWidget& control, QPalette::ColorRole role) {
    settings.fontNames[target] = "Courier New";
    settings.fontStyles[target] = styleOf(control.font());
    settings.fontSizes[target] = pointSizeOf(control.font());
    settings.fontColors[target] = toColorRef(control.palette().color(role));
}

} // namespace

/// What a first start sets, without writing it.
void MainWindow::takeDefaults() {
    move(DefaultLeft, DefaultTop);
    takeFont(m_settings, DateLine, *m_dateLine, QPalette::WindowText);
    takeFont(m_settings, CounterLine, *m_countdownLine, QPalette::WindowText);
    takeFont(m_settings, MoonLine, *m_moonLine, QPalette::WindowText);
    takeFont(m_settings, PastList, *m_pastList, QPalette::Text);
    takeFont(m_settings, TodayList, *m_todayList, QPalette::Text);
    takeFont(m_settings, ComingList, *m_comingList, QPalette::Text);
    applyDefaultSettings(m_settings);
}

// What a damaged file cannot give keeps the first start's value, and the error is shown once:
// start-up goes on, so the birthdays show and the next save writes a whole file.
void MainWindow::loadSettings() {
    takeDefaults();
    SettingsReadSteps steps;
    steps.placeWindow = [this](const WindowPlace& at) { placeFromFile(at); };
    steps.afterTraySection = [this] { m_trayMode->applyStartupRule(); };
    steps.afterSizes = [this] { checkFontSizes(); };
    runGuarded([&] { readSettingsFile(SettingsFile, SettingsScratchFile, m_settings, steps); });
}

void MainWindow::saveSettings() {
    writeSettingsFile(SettingsFile, SettingsScratchFile, m_settings, outerPlace());
}

void MainWindow::checkFontSizes() {
    if (correctFontSizes(m_settings.fontSizes)) {
        showMessage(QStringLiteral(
            "The inifile containted an illegal sizefor certain items. This error is corrected"));
    }
}

void MainWindow::firstStart() {
    takeDefaults();
    saveSettings();
    showAboutBox();
    showHelpWindow(m_startFolder);
}

} // namespace fenra
