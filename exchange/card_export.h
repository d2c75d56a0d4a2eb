// The birthdays as a vCard 4.0 file (RFC 6350) for address books.
#pragma once

#include "data/birthday_list.h"

#include <string>
#include <vector>

namespace fenra {

/// One card per birthday with FN and BDAY ("19751202", or "--1202" when the year is not
/// known); the lines of the text, UTF-8, folded at 75 bytes, without their line ends.
std::vector<std::string> addressBookLines(const std::vector<StoredBirthday>& birthdays);

} // namespace fenra
