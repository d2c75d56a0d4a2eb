// The main window's side of fenra.ini: reading at start-up with the window placed on the way,
// the start-up tray rule, the defaults of a first start and saving.
#include "gui/main_window.h"

#include "data/default_settings.h"
#include "data/settings_file.h"
#include "desktop/notification_area.h"
#include "desktop/tray_icon.h"
#include "gui/about_dialog.h"
#include "gui/help_window.h"
#include "widgets/color.h"
#include "widgets/guard.h"
#include "widgets/messages.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <algorithm>
#include <climits>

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

/// What a first start sets, without writing it.
void takeDefaults(MainWindow& form, Settings& settings) {
    form.move(DefaultLeft, DefaultTop);
    takeFont(settings, DateLine, *form.DatumLbl, QPalette::WindowText);
    takeFont(settings, CounterLine, *form.CounterLbl, QPalette::WindowText);
    takeFont(settings, MoonLine, *form.MaanLbl, QPalette::WindowText);
    takeFont(settings, PastList, *form.FenraLst1, QPalette::Text);
    takeFont(settings, TodayList, *form.FenraLst2, QPalette::Text);
    takeFont(settings, ComingList, *form.FenraLst3, QPalette::Text);
    applyDefaultSettings(settings);
}

} // namespace

// What a damaged file cannot give keeps the first start's value, and the error is shown once:
// start-up goes on, so the birthdays show and the next save writes a whole file.
void MainWindow::loadSettings() {
    takeDefaults(*this, settings);
    SettingsReadSteps steps;
    steps.placeWindow = [this](const WindowPlace& at) { placeFromFile(at); };
    steps.afterTraySection = [this] { applyStartupTrayRule(); };
    steps.afterSizes = [this] { checkFontSizes(); };
    runGuarded([&] { readSettingsFile(SettingsFile, SettingsScratchFile, settings, steps); });
}

void MainWindow::applyStartupTrayRule() {
    if (!settings.hideToTrayAtStart || !settings.showTrayIcon) {
        return;
    }
    if (settings.trayAfterSeconds != 0) {
        // A negative time never comes; beyond the timer's range it waits as long as it can.
        const long long milliseconds = settings.trayAfterSeconds * 1000LL;
        if (milliseconds > 0) {
            Timer2->setInterval(static_cast<int>(std::min<long long>(milliseconds, INT_MAX)));
            Timer2->start();
        }
        return;
    }
    if (!notificationAreaAvailable()) {
        Timer2->stop();
        minimizeInPlaceOfTray();
        return;
    }
    StartsInTray = true;
    hide();
    RemovefromTraybar1->setEnabled(false);
    settings.showTrayIcon = true;
    TrayIcon->setVisible(true);
    Timer2->stop();
}

void MainWindow::saveSettings() {
    writeSettingsFile(SettingsFile, SettingsScratchFile, settings, outerPlace());
}

void MainWindow::checkFontSizes() {
    if (correctFontSizes(settings.fontSizes)) {
        showMessage(QStringLiteral(
            "The inifile containted an illegal sizefor certain items. This error is corrected"));
    }
}

void MainWindow::setDefaultSettings() {
    takeDefaults(*this, settings);
    saveSettings();
}

void MainWindow::firstStart() {
    setDefaultSettings();
    showAboutBox();
    showHelpWindow();
}

} // namespace fenra
