// The moon line: the phase of the moon derived from the day number.
#pragma once

#include <array>
#include <string>

namespace fenra {

/// The short texts, index as moonPhaseIndex gives it: "new moon" ... "waning-crescent moon".
extern const std::array<const char*, 8> MoonPhaseNames;
/// The long texts after "The moon is ": "about invisible" ... "nearly gone".
extern const std::array<const char*, 8> MoonDescriptions;

/// 0 to 7, new moon first, for any day number (also before May 1916, where the position in
/// the cycle is taken modulo 100 into 0..99).
int moonPhaseIndex(int dayNumber);

/// The moon line: the phase name when `moonShort`, else "The moon is " + description.
std::string moonLineText(int dayNumber, bool moonShort);

} // namespace fenra
