#include "desktop/desktop.h"

#include <QCursor>
#include <QWidget>

namespace fenra {

QPoint GetCursorPos() {
    return QCursor::pos();
}

void SetForegroundWindow(QWidget* window) {
    if (window != nullptr && window->isVisible()) {
        window->raise();
        window->activateWindow();
    }
}

} // namespace fenra
