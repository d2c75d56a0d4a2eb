// The serial day number that all date arithmetic of the program rests on.
#pragma once

#include <cstdint>

namespace fenra {

/// Truncates x + 0.0001 toward zero, so that a decimal product lying a hair below a whole
/// number still gives that number. Only for |x| well inside the 64-bit range.
std::int64_t wholePart(double x);

/// 0 on 28 April 1916, one more per day: the Julian Day Number minus 2420982 for every
/// Gregorian date. The day counts on linearly past the end of its month (29 February 2001 is
/// 1 March 2001). Defined for every triple: a month of 0, which has no place in the formula,
/// counts as March to December do; a result beyond the int range is held at its limit.
int dayNumber(int day, int month, int year);

/// Gregorian: every fourth year, but not a century unless a fourth one.
bool isLeapYear(int year);

} // namespace fenra
