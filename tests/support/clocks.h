// Fixed moments the tests set the clock to.
#pragma once

#include "core/clock.h"

namespace fenra::test {

/// A Thursday noon in mid-year, so that no scan crosses the turn of a year.
inline constexpr LocalDateTime MidJune{2000, 6, 15, 12, 0, 0, 4};

} // namespace fenra::test
