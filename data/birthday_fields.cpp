/*
 * Judges typed birthday fields by the month table and by the characters an entry's name can hold.
 * checkBirthdayFields runs the tests in the order their faults are reported and goes on after a
 * failure, so a single call can return several faults. A field without a value fails its test.
 */
#include "data/birthday_fields.h"

#include "core/conversion.h"
#include "core/file_system.h"
#include "data/birthday_lookup.h"
#include "data/database.h"

#include <algorithm>

namespace fenra {

namespace {

bool dayHolds(const TypedBirthday& fields) {
    const auto day = fields.day ? tryStrToInt(*fields.day) : std::nullopt;
    // An unknown month has 0 days and so holds no day; Februari takes 29 whatever the year, which
    // is not looked at here.
    return day && *day >= 1 && *day <= daysInMonth(fields.month.value_or(""));
}

bool yearHolds(const TypedBirthday& fields, int currentYear) {
    if (!fields.year) {
        return false;
    }
    if (fields.year->empty()) {
        return true;
    }
    const auto year = tryStrToInt(*fields.year);
    return year && *year <= currentYear;
}

bool nameCharactersHold(std::string_view name) {
    return !name.empty() && name.find_first_of("(),:") == std::string_view::npos;
}

/// Control characters: C0, DEL, and the five bytes Windows-1252 leaves to C1 controls.
bool isControl(char c) {
    // Where char is signed, 0xE9 would be -23 and pass for a control character below the blank.
    const auto byte = static_cast<unsigned char>(c);
    return byte < ' ' || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
           byte == 0x90 || byte == 0x9D;
}

bool isStorable(std::string_view name) {
    return std::none_of(name.begin(), name.end(), isControl);
}

} // namespace

int daysInMonth(std::string_view month) {
    for (std::size_t i = 0; i < FileMonthNames.size(); ++i) {
        if (month == FileMonthNames[i]) {
            return FileMonthDays[i];
        }
    }
    return 0;
}

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // For two blanks, Jan and a blank, first is 2 and the last letter is at 4, so 3 characters are
    // taken.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<FieldFault> checkBirthdayFields(const std::string& path, const TypedBirthday& fields,
                                            bool checkDuplicate, int currentYear) {
    std::vector<FieldFault> faults;
    const bool monthHolds = daysInMonth(fields.month.value_or("")) != 0;
    // The day is judged only within a known month, so an unknown month brings no second fault for
    // the day.
    if (monthHolds && !dayHolds(fields)) {
        faults.push_back(FieldFault::Day);
    }
    if (!monthHolds) {
        faults.push_back(FieldFault::Month);
    }
    if (!yearHolds(fields, currentYear)) {
        faults.push_back(FieldFault::Year);
    }
    // An unconvertible name is not empty and cannot be in the file.
    const std::string_view name = fields.name ? trimBlanks(*fields.name) : std::string_view{};
    // A file that does not exist holds no names, so it is not searched.
    if (checkDuplicate && !name.empty() && fileExists(path) && nameExists(path, name)) {
        faults.push_back(FieldFault::NameExists);
    }
    if (fields.name && !nameCharactersHold(name)) {
        faults.push_back(FieldFault::NameCharacters);
    } else if (!fields.name || !isStorable(name)) {
        faults.push_back(FieldFault::NameUnstorable);
    }
    return faults;
}

} // namespace fenra
