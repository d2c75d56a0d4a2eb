#include "data/display_records.h"

#include "core/code_page.h"
#include "core/conversion.h"
#include "data/date_line.h"

#include <algorithm>
#include <array>
#include <charconv>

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

void appendNumber(std::string& text, long long number) {
    std::array<char, 24> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    text.append(digits.data(), end);
}

void writeDateText(std::string& text, const EntryFormat& format, int month, int day) {
    if (format.dateShort) {
        appendNumber(text, day);
        text += '-';
        appendNumber(text, month);
        return;
    }
    text += EnglishMonthNames[static_cast<std::size_t>(month)];
    text += ' ';
    appendNumber(text, day);
}

void writeAgeText(std::string& text, const EntryFormat& format, const BirthdayPlace& place,
                  int year) {
    if (format.showAge && year > 0) {
        appendNumber(text, static_cast<long long>(place.thisYear) + place.yearOffset - year);
        text += " years old";
    }
}

// The name an entry shows: with a year, the text before the "(" without the blanks after it;
// with an empty or "0" year, all of the text before the "("; else the whole entry.
std::string_view nameTextOf(std::string_view entry, std::string_view yearText,
                            std::optional<int> year) {
    if (year && *year > 0) {
        const std::string_view before = beforeParenthesis(entry);
        const std::size_t last = before.find_last_not_of(" \t");
        return last == std::string_view::npos ? std::string_view() : before.substr(0, last + 1);
    }
    if (yearText.empty() || yearText == "0") {
        return beforeParenthesis(entry);
    }
    return entry;
}

} // namespace

void clearDisplayBuffers(DisplayRecords& records) {
    for (ListColumns* record : {&records.past, &records.today, &records.future}) {
        record->dates.clear();
        record->names.clear();
        record->ages.clear();
    }
}

ListColumns& recordFor(DisplayRecords& records, const BirthdayPlace& place) {
    if (place.birthdayNumber < place.todayNumber) {
        return records.past;
    }
    return place.birthdayNumber == place.todayNumber ? records.today : records.future;
}

// The texts are written where they stay, in the record's columns.
void addBirthdayEntry(DisplayRecords& records, const EntryFormat& format, std::string_view entry,
                      const BirthdayPlace& place) {
    const std::string_view yearText = yearTextOf(entry);
    const std::optional<int> year = tryStrToInt(yearText);
    ListColumns& record = recordFor(records, place);
    writeDateText(record.dates.emplace_back(), format, place.month, place.day);
    std::string& name = record.names.emplace_back(cp1252ToUtf8(nameTextOf(entry, yearText, year)));
    // A tab shows as a blank; both are single bytes in either code.
    std::replace(name.begin(), name.end(), '\t', ' ');
    writeAgeText(record.ages.emplace_back(), format, place, year.value_or(0));
}

void addPersonEntry(DisplayRecords& records, const EntryFormat& format, const std::string& name,
                    int year, const BirthdayPlace& place) {
    ListColumns& record = recordFor(records, place);
    writeDateText(record.dates.emplace_back(), format, place.month, place.day);
    record.names.push_back(name);
    writeAgeText(record.ages.emplace_back(), format, place, year);
}

} // namespace fenra
