// The Tab key's order through a dialog's controls.
#pragma once

#include <initializer_list>

class QWidget;

namespace fenra {

/// Tab moves from each control to the next one in the list.
void chainTabOrder(std::initializer_list<QWidget*> controls);

} // namespace fenra
