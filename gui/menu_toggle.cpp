// Tab and double clicks show or hide the menu bar.
#include "gui/main_window.h"

#include "widgets/double_click.h"

#include <QListWidget>

namespace fenra {

void TForm1::toggleMenu() {
    settings.ShowMenu = !settings.ShowMenu;
    layoutWindow();
    applyVisibility();
    saveSettings();
}

void TForm1::dubbelClick() {
    toggleMenu();
}

void TForm1::connectMenuToggles() {
    // The lines pass their double clicks on to the window's inside; the lists take theirs.
    connectDblClick(centralWidget(), [this] { dubbelClick(); });
    for (QListWidget* list : {FenraLst1, FenraLst2, FenraLst3}) {
        connectDblClick(list->viewport(), [this] { dubbelClick(); });
    }
}

} // namespace fenra
