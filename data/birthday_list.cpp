/*
 * Walks the database line by line and turns the entries of a valid day line into month number,
 * day, name and year for the visitor. The line's month and day are checked once and shared by its
 * entries, so a bad date skips the whole line.
 */
#include "data/birthday_list.h"

#include "core/conversion.h"
#include "data/birthday_fields.h"
#include "data/birthday_lookup.h"
#include "data/database.h"

#include <algorithm>
#include <optional>

namespace fenra {

namespace {

int monthNumberOf(std::string_view name) {
    for (std::size_t i = 0; i < FileMonthNames.size(); ++i) {
        if (name == FileMonthNames[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The year text as the scan finds it: after the first "(", before the next ")".
int yearOf(std::string_view entry) {
    const std::size_t open = entry.find('(');
    if (open == std::string_view::npos) {
        return 0;
    }
    const std::string_view rest = entry.substr(open + 1);
    // Anna (1980) leaves 1980) after the opening bracket and gives 1980; without a closing bracket
    // the whole rest is read.
    const std::optional<int> year = tryStrToInt(rest.substr(0, rest.find(')')));
    return year && *year > 0 ? *year : 0;
}

std::string nameOf(std::string_view entry) {
    std::string name(entry.substr(0, entry.find('(')));
    // Done before trimming, since trimBlanks removes blanks only and would leave a tab at either
    // end.
    std::replace(name.begin(), name.end(), '\t', ' ');
    return std::string(trimBlanks(name));
}

} // namespace

void forEachBirthday(const std::string& path,
                     const std::function<void(const StoredBirthday& birthday)>& visit) {
    // One object serves all visits, so a visitor must copy what it wants to keep.
    StoredBirthday birthday;
    forEachDatabaseLine(path, [&](std::string_view line) {
        const std::string_view monthName = monthTextOf(line);
        const int month = monthNumberOf(monthName);
        const std::optional<int> day = tryStrToInt(dayTextOf(line));
        if (month == 0 || !day || *day < 1 || *day > daysInMonth(monthName)) {
            return true;
        }
        forEachEntry(entriesTextOf(line), [&](std::string_view entry) {
            birthday.name = nameOf(entry);
            if (!birthday.name.empty()) {
                birthday.month = month;
                birthday.day = *day;
                birthday.year = yearOf(entry);
                visit(birthday);
            }
        });
        return true;
    });
}

} // namespace fenra
