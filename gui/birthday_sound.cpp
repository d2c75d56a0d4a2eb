// The birthday sound, played once at start-up when someone has a birthday today.
#include "gui/main_window.h"

#include "widgets/guard.h"
#include "widgets/text.h"

#include <QListWidget>

namespace fenra {

void MainWindow::playBirthdaySound() {
    if (FenraLst2->count() == 0 || !settings.playSound) {
        SoundOpen = false;
        return;
    }
    if (!settings.soundFile.empty()) {
        Player.setFileName(toQt(settings.soundFile));
    }
    // A sound that cannot be played shows its error and start-up goes on, so that the menu
    // and tray settings are still applied.
    runGuarded([this] {
        Player.open();
        SoundOpen = true;
        Player.play();
    });
}

} // namespace fenra
