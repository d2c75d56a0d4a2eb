// Placing a window in the middle of the screen, where the program's dialogs open.
#pragma once

class QWidget;

namespace fenra {

/// Moves the window so that its frame stands centred on the screen it belongs to.
void centreOnScreen(QWidget& window);

} // namespace fenra
