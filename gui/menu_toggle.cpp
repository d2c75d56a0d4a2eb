// Tab and double clicks show or hide the menu bar.
#include "gui/main_window.h"

#include "widgets/double_click.h"

#include <QListWidget>

namespace fenra {

void TForm1::ToggleMenu() {
    settings.ShowMenu = !settings.ShowMenu;
    LayoutWindow();
    ApplyVisibility();
    SaveSettings();
}

void TForm1::DubbelClick() {
    ToggleMenu();
}

void TForm1::connectMenuToggles() {
    // The lines pass their double clicks on to the window's inside; the lists take theirs.
    ConnectDblClick(centralWidget(), [this] { DubbelClick(); });
    for (QListWidget* list : {FenraLst1, FenraLst2, FenraLst3}) {
        ConnectDblClick(list->viewport(), [this] { DubbelClick(); });
    }
}

} // namespace fenra
