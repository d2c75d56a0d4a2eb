// The birthdays as an iCalendar file (RFC 5545) for calendar programs, built with libical.
#pragma once

#include "data/birthday_list.h"

#include <ctime>
#include <string>
#include <vector>

namespace fenra {

/// One yearly all-day event per birthday, on the days the scan shows it: 29 February on day 60
/// of each year, which is 1 March in the other years. Each event's UID depends on the name and
/// day only, so that a calendar updates its events on a second import. `stamp` is the DTSTAMP.
/// The lines of the text, UTF-8, without their line ends.
std::vector<std::string> calendarLines(const std::vector<StoredBirthday>& birthdays,
                                       std::time_t stamp);

/// The UID of a person's birthday event.
std::string birthdayUid(const StoredBirthday& birthday);

} // namespace fenra
