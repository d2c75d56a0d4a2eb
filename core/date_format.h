// The date formatter with the user's regional settings: names and separator come in a table.
#pragma once

#include "core/clock.h"

#include <array>
#include <string>
#include <string_view>

namespace fenra {

/// The regional names a date is written with, in Windows-1252.
struct LocaleNames {
    std::array<std::string, 7> dayNames;    // full names, Sunday first
    std::array<std::string, 12> monthNames; // full names, January first
    char dateSeparator = '/';

    bool operator==(const LocaleNames&) const = default;
};

/// Formats `date` by `format`: "dddd" the day name, "d" the day of the month, "mmmm" the month
/// name, "mm" the month number with a leading zero, "yy" and "yyyy" the year, "/" the date
/// separator; any other character stands for itself. Throws std::invalid_argument for the other
/// runs of these letters, which the program does not use.
std::string formatDateTime(std::string_view format, const LocalDateTime& date,
                           const LocaleNames& names);

} // namespace fenra
