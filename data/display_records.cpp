#include "data/display_records.h"

#include "core/code_page.h"
#include "core/conversion.h"
#include "data/date_line.h"

#include <algorithm>

namespace fenra {

namespace {

// The part after the first "(" (all of it without one), cut before the first ")".
std::string_view yearTextOf(std::string_view entry) {
    const std::size_t open = entry.find('(');
    const std::string_view rest = open == std::string_view::npos ? entry : entry.substr(open + 1);
    return rest.substr(0, rest.find(')'));
}

std::string_view beforeParenthesis(std::string_view text) {
    return text.substr(0, text.find('('));
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string dateTextOf(const EntryFormat& format, int month, int day) {
    if (format.dateShort) {
        return std::to_string(day) + "-" + std::to_string(month);
    }
    return std::string(EnglishMonthNames[static_cast<std::size_t>(month)]) + " " +
           std::to_string(day);
}

std::string ageTextOf(const EntryFormat& format, const BirthdayPlace& place, int year) {
    if (!format.showAge) {
        return {};
    }
    return std::to_string(static_cast<long long>(place.thisYear) + place.yearOffset - year) +
           " years old";
}

ListColumns& recordFor(DisplayRecords& records, int todayNumber, int birthdayNumber) {
    if (birthdayNumber < todayNumber) {
        return records.past;
    }
    return birthdayNumber == todayNumber ? records.today : records.future;
}

} // namespace

void ListColumns::add(std::string date, std::string name, std::string age) {
    dates.push_back(std::move(date));
    names.push_back(std::move(name));
    ages.push_back(std::move(age));
}

void clearDisplayBuffers(DisplayRecords& records) {
    for (ListColumns* record : {&records.past, &records.today, &records.future}) {
        record->dates.clear();
        record->names.clear();
        record->ages.clear();
    }
}

std::string addBirthdayEntry(DisplayRecords& records, const EntryFormat& format,
                             std::string_view entry, const BirthdayPlace& place) {
    const std::string_view yearText = yearTextOf(entry);
    std::string text(entry);
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::string name;
    std::string age;
    const std::optional<int> year = tryStrToInt(yearText);
    if (year && *year > 0) {
        name = withoutTrailingBlanks(beforeParenthesis(text));
        age = ageTextOf(format, place, *year);
    } else if (yearText.empty() || yearText == "0") {
        name = beforeParenthesis(text);
    } else {
        name = std::move(text);
    }
    name = cp1252ToUtf8(name);
    recordFor(records, place.todayNumber, place.birthdayNumber)
        .add(dateTextOf(format, place.month, place.day), name, std::move(age));
    return name;
}

void addPersonEntry(DisplayRecords& records, const EntryFormat& format, const std::string& name,
                    int year, const BirthdayPlace& place) {
    recordFor(records, place.todayNumber, place.birthdayNumber)
        .add(dateTextOf(format, place.month, place.day), name,
             year > 0 ? ageTextOf(format, place, year) : std::string());
}

} // namespace fenra
