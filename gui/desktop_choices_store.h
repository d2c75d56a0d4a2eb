// Where the View dialog's desktop choices come from and go to.
#pragma once

#include "gui/desktop_choices.h"

namespace fenra {

DesktopChoices storedDesktopChoices();

/// Stores each choice that differs from `before`; one that cannot be stored shows its error
/// box, and the others are stored still.
void storeDesktopChoices(const DesktopChoices& before, const DesktopChoices& after);

} // namespace fenra
