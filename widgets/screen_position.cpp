/*
 * Centres a window by its width and height on the full screen area, and leaves it in place when
 * there is no screen.
 */
#include "widgets/screen_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace fenra {

void centreOnScreen(QWidget& window) {
    const QScreen* screen =
        window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    // On a screen starting at x 1920 and 1280 wide, a window 400 wide goes to 2360.
    window.move(area.x() + (area.width() - window.width()) / 2,
                area.y() + (area.height() - window.height()) / 2);
}

} // namespace fenra
