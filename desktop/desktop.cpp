/*
 * Wraps Qt's cursor query and raises a window, ignoring a null or hidden one.
 */
#include "desktop/desktop.h"

#include <QCursor>
#include <QWidget>

namespace fenra {

QPoint getCursorPos() {
    return QCursor::pos();
}

void setForegroundWindow(QWidget* window) {
    if (window != nullptr && window->isVisible()) {
        window->raise();
        window->activateWindow();
    }
}

} // namespace fenra
