// What a desktop notification tells of a day: today's birthdays and the next few days'.
#pragma once

#include "data/birthday_scan.h"

#include <string>
#include <vector>

namespace fenra {

/// Texts are UTF-8.
struct BirthdayNotice {
    std::string summary;
    std::vector<std::string> lines;
};

/// "Birthdays today" with one line per person ("Tobrin, 25 years old" when ages are shown),
/// then "Coming birthdays" with the birthdays from tomorrow up to `flagDaysBefore` days ahead (the
/// days the flag turns for), within `lookForward`, each line led by its date. `lookBack` counts
/// for nothing. The address books' `people` count as the scan counts them. A notice with no
/// birthday is left out. Throws as the scan does.
std::vector<BirthdayNotice> birthdayNoticesOf(const std::string& databasePath,
                                              std::span<const AddressBookPerson> people,
                                              const LocalDateTime& today,
                                              const LocaleNames& localeNames,
                                              ScanSettings settings);

} // namespace fenra
