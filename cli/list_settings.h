// The settings of a run without a window: fenra.ini as the window reads it, or the defaults.
#pragma once

#include "data/settings.h"

namespace fenra {

/// Reads fenra.ini of the working folder, or gives the defaults of a first start when it is
/// missing, without writing a file: a file of the older layout is upgraded in a private
/// temporary folder. Throws IoError as reading does.
Settings readSettingsWithoutWriting();

} // namespace fenra
