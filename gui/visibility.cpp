// Which parts of the main window are shown, after the settings.
#include "gui/main_window.h"

#include "desktop/application.h"
#include "desktop/tray_icon.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace fenra {

void MainWindow::applyVisibility() {
    // A menu bar without visible menus takes no room, and its shortcuts still work. The
    // original's menu bar lay outside the window's inside, so the inside keeps its height.
    const int menuBefore = menuBarHeight();
    for (QMenu* menu : {File1, Options1, Help1}) {
        menu->menuAction()->setVisible(settings.showMenuBar);
    }
    MaanLbl->setVisible(settings.showMoon);
    DatumLbl->setVisible(settings.showDate);
    CounterLbl->setVisible(settings.showCountdown);
    for (QListWidget* list : {FenraLst1, FenraLst2, FenraLst3}) {
        list->setVisible(settings.showBirthdays);
    }
    // The size the layout asked for may have been held up by lines that were still shown.
    const QSize inside = laidOutSize.isValid() ? laidOutSize : size();
    resizeInside(inside.width(), inside.height() + menuBarHeight() - menuBefore);
    Application().HideTaskbarEntry();
    TrayIcon->setVisible(settings.showTrayIcon);
}

} // namespace fenra
