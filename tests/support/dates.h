// Dates the tests scan on: noon of a day, with the day of the week it has.
#pragma once

#include "core/clock.h"
#include "data/day_number.h"

namespace fenra::test {

inline LocalDateTime dateOf(int day, int month, int year) {
    // 28 April 1916, day number 0, was a Friday.
    return {year, month, day, 12, 0, 0, (dayNumber(day, month, year) + 5) % 7};
}

} // namespace fenra::test
