// The scan the benchmarks run: the default window of one day back and nine ahead, on fixed
// days.
#pragma once

#include "data/birthday_scan.h"

namespace fenra::bench {

inline constexpr LocalDateTime MidJune{2000, 6, 15, 12, 0, 0, 4};
// Its window reaches into next year.
inline constexpr LocalDateTime LateDecember{2000, 12, 28, 12, 0, 0, 4};

ScanSettings defaultWindow();

} // namespace fenra::bench
