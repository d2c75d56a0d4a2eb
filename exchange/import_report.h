// The report of an import, as the window's message box and the command line show it.
#pragma once

#include "exchange/birthday_import.h"

#include <cstddef>
#include <string>
#include <vector>

namespace fenra {

/// UTF-8 lines: the counts, each refused person and unreadable card on a line of its own; past
/// `listedAtMost` of a kind (or the ones kept), one line says how many more there are. What
/// the cards hold is shown with its control characters made visible.
std::vector<std::string> reportLines(const ImportReport& report, std::size_t listedAtMost);

} // namespace fenra
