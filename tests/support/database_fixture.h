// Small birthday databases for tests: the default database with a few day lines replaced.
#pragma once

#include <string>
#include <vector>

namespace fenra::test {

/// Writes fenra.fdb as the default database in which each given day line replaces the line of
/// its date (the text up to the colon), the sample entry of December 2 included.
void writeDatabaseWith(const std::vector<std::string>& dayLines);

/// The line of fenra.fdb that starts with `date` followed by a colon ("December,  2").
std::string dayLineOf(const std::string& date);

} // namespace fenra::test
