/*
 * Turns the birthday scan's lists into the texts of desktop notices. One scan gives today's people
 * and the coming ones; today's list is also matched against the address-book cards to find whom to
 * write to. When the caller names distances in days, the coming part is taken instead from a
 * further scan for each distinct distance. The database is read anew for every scan, and an error
 * from one of them leaves the caller with no notices at all.
 */
#include "data/birthday_notices.h"

#include "data/day_number.h"

#include <algorithm>
#include <string>

namespace fenra {

namespace {

// The list pads names to their column.
std::string shownName(const ListColumns& record, std::size_t entry) {
    std::string name = record.names[entry];
    // For a name of nothing but blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // the whole text is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::string personText(const ListColumns& record, std::size_t entry) {
    std::string text = shownName(record, entry);
    if (!record.ages[entry].empty()) {
        text += ", " + record.ages[entry];
    }
    return text;
}

std::vector<std::string> comingLines(const ListColumns& coming, const std::string& leader) {
    std::vector<std::string> lines;
    for (std::size_t entry = 0; entry < coming.size(); ++entry) {
        lines.push_back(leader + coming.dates[entry] + ": " + personText(coming, entry));
    }
    return lines;
}

std::string distanceText(int days) {
    return days == 1 ? "In 1 day, " : "In " + std::to_string(days) + " days, ";
}

// The scan's window narrowed to the one day `days` ahead.
std::vector<std::string> linesOfDaysAhead(const std::string& databasePath,
                                          std::span<const AddressBookPerson> people,
                                          const LocalDateTime& today,
                                          const LocaleNames& localeNames, ScanSettings settings,
                                          std::vector<int> daysBefore) {
    // Sorting puts the nearest days first and brings equal numbers together, which unique needs; a
    // number given twice would otherwise list its birthdays twice.
    std::sort(daysBefore.begin(), daysBefore.end());
    daysBefore.erase(std::unique(daysBefore.begin(), daysBefore.end()), daysBefore.end());
    std::vector<std::string> lines;
    for (const int days : daysBefore) {
        // The scan keeps a birthday whose distance from today lies between -lookBack and
        // lookForward. With days = 7 that is from 7 to 7, a single day. Both bounds are
        // overwritten, so the caller's limit by flagDaysBefore does not hold here.
        settings.lookBack = -days;
        settings.lookForward = days;
        ScanResult result;
        scanBirthdays(databasePath, people, today, localeNames, settings, false, result);
        const std::vector<std::string> found =
            comingLines(result.records.future, distanceText(days));
        lines.insert(lines.end(), found.begin(), found.end());
    }
    return lines;
}

// By day numbers, as the scan places a birthday: 29 February is 1 March in common years.
bool fallsOn(const AddressBookPerson& person, const LocalDateTime& today) {
    return dayNumber(person.day, person.month, today.year) ==
           dayNumber(today.day, today.month, today.year);
}

// The cards behind today's entries that give an address, in the order of the entries.
std::vector<MailRecipient> recipientsOf(const ListColumns& todays,
                                        std::span<const AddressBookPerson> people,
                                        const LocalDateTime& today) {
    std::vector<MailRecipient> recipients;
    for (std::size_t entry = 0; entry < todays.size(); ++entry) {
        const std::string name = shownName(todays, entry);
        // The address is asked for within the search, so a card without one does not hide a later
        // card of the same person. The day is compared too, which keeps out a namesake born on
        // another day.
        const auto card = std::find_if(people.begin(), people.end(), [&](const auto& person) {
            return !person.emails.empty() && fallsOn(person, today) && sameName(person.name, name);
        });
        if (card != people.end()) {
            recipients.push_back({name, card->emails.front()});
        }
    }
    return recipients;
}

} // namespace

std::vector<BirthdayNotice> birthdayNoticesOf(const std::string& databasePath,
                                              std::span<const AddressBookPerson> people,
                                              const LocalDateTime& today,
                                              const LocaleNames& localeNames, ScanSettings settings,
                                              const std::vector<int>& daysBefore) {
    settings.lookBack = 0;
    // Today's birthdays are told also when the view looks no day ahead.
    settings.lookForward = std::max(0, std::min(settings.lookForward, settings.flagDaysBefore));
    ScanResult result;
    scanBirthdays(databasePath, people, today, localeNames, settings, false, result);

    std::vector<BirthdayNotice> notices;
    const ListColumns& todays = result.records.today;
    if (todays.size() > 0) {
        // The reference holds only until the vector grows again, so this notice is finished before
        // the coming one is added.
        BirthdayNotice& notice = notices.emplace_back(BirthdayNotice{"Birthdays today", {}, {}});
        for (std::size_t entry = 0; entry < todays.size(); ++entry) {
            notice.lines.push_back(personText(todays, entry));
        }
        notice.writeTo = recipientsOf(todays, people, today);
    }
    std::vector<std::string> coming =
        daysBefore.empty()
            ? comingLines(result.records.future, "")
            : linesOfDaysAhead(databasePath, people, today, localeNames, settings, daysBefore);
    if (!coming.empty()) {
        notices.push_back(BirthdayNotice{"Coming birthdays", std::move(coming), {}});
    }
    return notices;
}

} // namespace fenra
