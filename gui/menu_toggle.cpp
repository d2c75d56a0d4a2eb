// Tab and double clicks show or hide the menu bar.
#include "gui/main_window.h"

#include "widgets/double_click.h"

#include <QListWidget>

namespace fenra {

void MainWindow::toggleMenuBar() {
    m_settings.showMenuBar = !m_settings.showMenuBar;
    layoutWindow();
    applyVisibility();
    saveSettings();
}

void MainWindow::connectMenuToggles() {
    // The lines pass their double clicks on to the window's inside; the lists take theirs.
    connectDoubleClick(centralWidget(), [this] { toggleMenuBar(); });
    for (QListWidget* list : lists()) {
        connectDoubleClick(list->viewport(), [this] { toggleMenuBar(); });
    }
}

} // namespace fenra
