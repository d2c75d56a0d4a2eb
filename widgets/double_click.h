// Double-click handlers on any control, as VCL's OnDblClick.
#pragma once

#include <functional>

class QWidget;

namespace fenra {

/// Runs the handler (through the guard) on the second press of a left double click while the
/// control is enabled.
void connectDblClick(QWidget* control, std::function<void()> handler);

} // namespace fenra
