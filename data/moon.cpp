/*
 * Turns a day number into a phase index and the index into a text. Both tables are indexed by that
 * phase, so their entries must stay in the same order.
 */
#include "data/moon.h"

#include <cmath>
#include <cstdint>

namespace fenra {

const std::array<const char*, 8> MoonPhaseNames = {
    "new moon",  "waxing-crescent moon", "first-quarter moon", "waxing-gibbous moon",
    "full moon", "waning-gibbous moon",  "last-quarter moon",  "waning-crescent moon"};

const std::array<const char*, 8> MoonDescriptions = {
    "about invisible", "a little visible again", "already half full", "almost full",
    "about full ...",  "not full anymore",       "half gone already", "nearly gone"};

int moonPhaseIndex(int dayNumber) {
    const double position = dayNumber * 3.386325 - 15 + 6.25;
    const auto whole = static_cast<std::int64_t>(std::trunc(position));
    // Before May 1916 the position is negative; the floored modulo keeps it in the cycle.
    const std::int64_t r = ((whole % 100) + 100) % 100;
    // With r at most 99 the product stays below 8, so the index fits the tables. Day 100 gives
    // position 329.88, r 29 and 2.32, hence 2, "first-quarter moon".
    return static_cast<int>(std::trunc(static_cast<double>(r) * 0.07999));
}

std::string moonLineText(int dayNumber, bool moonShort) {
    const int phase = moonPhaseIndex(dayNumber);
    if (moonShort) {
        return MoonPhaseNames[phase];
    }
    return std::string("The moon is ") + MoonDescriptions[phase];
}

} // namespace fenra
