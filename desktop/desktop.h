// The mouse cursor and the foreground window.
#pragma once

#include <QPoint>

class QWidget;

namespace fenra {

/// The cursor position in screen coordinates.
QPoint getCursorPos();

/// Brings a shown window to the front and gives it the keyboard; a hidden window stays hidden.
void setForegroundWindow(QWidget* window);

} // namespace fenra
