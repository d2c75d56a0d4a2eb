// Double-click handlers on any control, also those Qt gives no double-click signal.
#pragma once

#include <functional>

class QWidget;

namespace fenra {

/// Runs the handler (through the guard) on the second press of a left double click while the
/// control is enabled.
void connectDoubleClick(QWidget* control, std::function<void()> handler);

} // namespace fenra
