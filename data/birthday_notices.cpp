#include "data/birthday_notices.h"

#include <algorithm>

namespace fenra {

namespace {

std::string personText(const TFenralstRec& record, std::size_t entry) {
    std::string text = record.names[entry];
    text.erase(text.find_last_not_of(' ') + 1);
    if (!record.ages[entry].empty()) {
        text += ", " + record.ages[entry];
    }
    return text;
}

} // namespace

std::vector<BirthdayNotice> birthdayNoticesOf(const std::string& databasePath,
                                              const LocalDateTime& today,
                                              const LocaleNames& localeNames,
                                              ScanSettings settings) {
    settings.LookBack = 0;
    // Today's birthdays are told also when the view looks no day ahead.
    settings.LookForward = std::max(0, std::min(settings.LookForward, settings.FlagDays));
    ScanResult result;
    scanBirthdays(databasePath, today, localeNames, settings, false, result);

    std::vector<BirthdayNotice> notices;
    const TFenralstRec& todays = result.records.today;
    if (todays.size() > 0) {
        BirthdayNotice& notice = notices.emplace_back(BirthdayNotice{"Birthdays today", {}});
        for (std::size_t entry = 0; entry < todays.size(); ++entry) {
            notice.lines.push_back(personText(todays, entry));
        }
    }
    const TFenralstRec& coming = result.records.future;
    if (coming.size() > 0) {
        BirthdayNotice& notice = notices.emplace_back(BirthdayNotice{"Coming birthdays", {}});
        for (std::size_t entry = 0; entry < coming.size(); ++entry) {
            notice.lines.push_back(coming.dates[entry] + ": " + personText(coming, entry));
        }
    }
    return notices;
}

} // namespace fenra
