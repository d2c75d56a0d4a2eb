// Tab and double clicks show or hide the menu bar.
#include "gui/main_window.h"

#include "widgets/double_click.h"

#include <QListWidget>

namespace fenra {

void MainWindow::toggleMenu() {
    settings.showMenuBar = !settings.showMenuBar;
    layoutWindow();
    applyVisibility();
    saveSettings();
}

void MainWindow::dubbelClick() {
    toggleMenu();
}

void MainWindow::connectMenuToggles() {
    // The lines pass their double clicks on to the window's inside; the lists take theirs.
    connectDoubleClick(centralWidget(), [this] { dubbelClick(); });
    for (QListWidget* list : {FenraLst1, FenraLst2, FenraLst3}) {
        connectDoubleClick(list->viewport(), [this] { dubbelClick(); });
    }
}

} // namespace fenra
