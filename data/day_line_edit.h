// Adding and removing one entry of a day line, and finding the day line of a date.
#pragma once

#include <string>
#include <string_view>

namespace fenra {

/// The line with "name (year)" at its end, after a comma when it already has entries.
std::string appendEntry(std::string_view line, std::string_view name, std::string_view year);
/// The same in place, for many entries on one line at a cost that grows with the line only.
void appendEntryTo(std::string& line, std::string_view name, std::string_view year);

/// The line without the first entry whose list text is `listText`, and without one comma next
/// to it (the one before it when it has a predecessor). Unchanged when no entry matches.
std::string removeEntry(std::string_view line, std::string_view listText);

/// True when the month text is exactly `month` and the day part (between the first comma and
/// the first colon) reads as the number `day`.
bool isDayLineOf(std::string_view line, std::string_view month, int day);

} // namespace fenra
