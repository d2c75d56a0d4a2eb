// The mouse cursor and the foreground window.
#pragma once

#include <QPoint>

class QWidget;

namespace fenra {

/// The cursor position in screen coordinates.
QPoint GetCursorPos();

/// Brings a shown window to the front and gives it the keyboard; a hidden window stays hidden.
void SetForegroundWindow(QWidget* window);

} // namespace fenra
