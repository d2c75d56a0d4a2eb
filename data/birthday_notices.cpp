#include "data/birthday_notices.h"

#include <algorithm>

namespace fenra {

namespace {

std::string personText(const ListColumns& record, std::size_t entry) {
    std::string text = record.names[entry];
    text.erase(text.find_last_not_of(' ') + 1);
    if (!record.ages[entry].empty()) {
        text += ", " + record.ages[entry];
    }
    return text;
}

} // namespace

std::vector<BirthdayNotice> birthdayNoticesOf(const std::string& databasePath,
                                              std::span<const AddressBookPerson> people,
                                              const LocalDateTime& today,
                                              const LocaleNames& localeNames,
                                              ScanSettings settings) {
    settings.lookBack = 0;
    // Today's birthdays are told also when the view looks no day ahead.
    settings.lookForward = std::max(0, std::min(settings.lookForward, settings.flagDaysBefore));
    ScanResult result;
    scanBirthdays(databasePath, people, today, localeNames, settings, false, result);

    std::vector<BirthdayNotice> notices;
    const ListColumns& todays = result.records.today;
    if (todays.size() > 0) {
        BirthdayNotice& notice = notices.emplace_back(BirthdayNotice{"Birthdays today", {}});
        for (std::size_t entry = 0; entry < todays.size(); ++entry) {
            notice.lines.push_back(personText(todays, entry));
        }
    }
    const ListColumns& coming = result.records.future;
    if (coming.size() > 0) {
        BirthdayNotice& notice = notices.emplace_back(BirthdayNotice{"Coming birthdays", {}});
        for (std::size_t entry = 0; entry < coming.size(); ++entry) {
            notice.lines.push_back(coming.dates[entry] + ": " + personText(coming, entry));
        }
    }
    return notices;
}

} // namespace fenra
