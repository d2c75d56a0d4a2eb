/*
 * Turns a date into a serial number, so that the days between two dates are a plain subtraction.
 */
#include "data/day_number.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace fenra {

std::int64_t wholePart(double x) {
    return static_cast<std::int64_t>(std::trunc(x + 0.0001));
}

int dayNumber(int day, int month, int year) {
    // The formula's trunc(1 / month + 0.6) is 1 for January and February only.
    const std::int64_t s = (month == 1 || month == 2) ? 1 : 0;
    const std::int64_t y = year - s;
    // January and February become months 14 and 15 of the year before, which puts the leap day at
    // the year's end.
    const std::int64_t m = std::int64_t{month} + 1 + 12 * s;
    const std::int64_t k1 = wholePart(static_cast<double>(y) * 365.25);
    const std::int64_t k2 = wholePart(static_cast<double>(m) * 30.6);
    const std::int64_t c = wholePart(static_cast<double>(y) * 0.01);
    const std::int64_t k3 = wholePart(static_cast<double>(c) * 0.25);
    // For 1 January 2000, y is 1999 and m is 14: 1 + 730134 + 428 + 15 - 19 + 4 - 700000 = 30563.
    const std::int64_t number = day + k1 + k2 + 15 - c + k3 - 700000;
    return static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace fenra
