// Click and double-click handlers on any control, as VCL's OnClick and OnDblClick.
#pragma once

#include <functional>

class QWidget;

namespace fenra {

/// Runs the handler (through the guard) when the left button is pressed and released over the
/// control; the release that ends a double click is no click.
void ConnectClick(QWidget* control, std::function<void()> handler);

/// Runs the handler (through the guard) on the second press of a left double click.
void ConnectDblClick(QWidget* control, std::function<void()> handler);

} // namespace fenra
