// The scan the benchmarks run: the default window of one day back and nine ahead, on a fixed
// day.
#pragma once

#include "data/birthday_scan.h"

namespace fenra::bench {

inline constexpr LocalDateTime MidJune{2000, 6, 15, 12, 0, 0, 4};

ScanSettings defaultWindow();

} // namespace fenra::bench
