// Which parts of the main window are shown, after the m_settings.
#include "gui/main_window.h"

#include "desktop/task_bar_entry.h"
#include "desktop/tray_icon.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace fenra {

void MainWindow::applyVisibility() {
    // A menu bar without visible menus takes no room, and its shortcuts still work. In
    // Fenra for Windows the menu bar lay outside the window's inside, so the inside keeps its
    // height.
    const int menuBefore = menuBarHeight();
    for (QMenu* menu : m_mainMenus) {
        menu->menuAction()->setVisible(m_settings.showMenuBar);
    }
    m_moonLine->setVisible(m_settings.showMoon);
    m_dateLine->setVisible(m_settings.showDate);
    m_countdownLine->setVisible(m_settings.showCountdown);
    for (QListWidget* list : lists()) {
        list->setVisible(m_settings.showBirthdays);
    }
    // The size the layout asked for may have been held up by lines that were still shown.
    const QSize inside = m_laidOutSize.isValid() ? m_laidOutSize : size();
    resizeInside(inside.width(), inside.height() + menuBarHeight() - menuBefore);
    m_taskBarEntry->hideEntry();
    m_trayIcon->setVisible(m_settings.showTrayIcon);
}

} // namespace fenra
