// Birthday databases of a chosen size for the benchmarks, written once per size.
#pragma once

#include <string>

namespace fenra::bench {

/// A database of `birthdays` entries (names of 5 to 12 letters, years 1920 to 2020) spread
/// at random over the days of the year, in the program's layout; written on first use into a
/// temporary folder and kept until the process ends.
const std::string& GeneratedDatabase(int birthdays);

} // namespace fenra::bench
