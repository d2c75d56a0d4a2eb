// What a desktop notification tells of a day: today's birthdays and the next few days'.
#pragma once

#include "data/birthday_scan.h"

#include <string>
#include <vector>

namespace fenra {

/// Someone to write to on their birthday: the name as shown, the first address of the card.
struct MailRecipient {
    std::string name;
    std::string address;
};

/// Texts are UTF-8.
struct BirthdayNotice {
    std::string summary;
    std::vector<std::string> lines;
    std::vector<MailRecipient> writeTo;
};

/// "Birthdays today" with one line per person ("Tobrin, 25 years old" when ages are shown),
/// then "Coming birthdays" with the birthdays from tomorrow up to `flagDaysBefore` days ahead (the
/// days the flag turns for), within `lookForward`, each line led by its date. `lookBack` counts
/// for nothing. The address books' `people` count as the scan counts them. When `daysBefore`
/// names days, "Coming birthdays" holds exactly the birthdays that many days ahead, nearest
/// first, each led by how far ("In 7 days, June 17: ..."). Today's notice names the people whose
/// cards give an e-mail address. A notice with no birthday is left out. Throws as the scan does.
std::vector<BirthdayNotice> birthdayNoticesOf(const std::string& databasePath,
                                              std::span<const AddressBookPerson> people,
                                              const LocalDateTime& today,
                                              const LocaleNames& localeNames, ScanSettings settings,
                                              const std::vector<int>& daysBefore = {});

} // namespace fenra
