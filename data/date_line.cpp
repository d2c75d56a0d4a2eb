/*
 * Builds the "Today is" line. Whether the locale is Dutch is judged from the formatted long date
 * itself; such a date is taken apart from left to right, its names are looked up in the two
 * tables, and the parts are joined in English order. Other long dates are shown as the locale
 * writes them.
 */
#include "data/date_line.h"

#include <utility>

namespace fenra {

namespace {

constexpr const char* LongDateFormat = "dddd, d mmmm yyyy";
constexpr const char* ShortDateFormat = "d/mm/yy";

constexpr std::pair<const char*, const char*> DutchDayNames[] = {
    {"maandag", "Monday"},     {"dinsdag", "Tuesday"}, {"woensdag", "Wednesday"},
    {"donderdag", "Thursday"}, {"vrijdag", "Friday"},  {"zaterdag", "Saturday"},
    {"zondag", "Sunday"}};

constexpr std::pair<const char*, const char*> DutchMonthNames[] = {
    {"januari", "January"}, {"februari", "February"}, {"maart", "March"},
    {"april", "April"},     {"mei", "May"},           {"juni", "June"},
    {"juli", "July"},       {"augustus", "August"},   {"september", "September"},
    {"oktober", "October"}, {"november", "November"}, {"december", "December"}};

// The comparison is exact, so a name with a capital, such as "Maandag", is not found and comes
// back unchanged.
template <std::size_t Size>
std::string inEnglish(const std::string& name,
                      const std::pair<const char*, const char*> (&table)[Size]) {
    for (const auto& [dutch, english] : table) {
        if (name == dutch) {
            return english;
        }
    }
    return name;
}

/// Takes the text before the first `mark` off the front of `rest`, with the mark and `skip`
/// characters after it; without a mark the part is empty and only `skip` characters go.
std::string takePart(std::string& rest, char mark, std::size_t skip) {
    const std::size_t at = rest.find(mark);
    const bool found = at != std::string::npos;
    std::string part = found ? rest.substr(0, at) : std::string();
    // For "maandag, 3 januari 2000" with a comma and a skip of 1, the comma is at index 7 and 9
    // characters go, which leaves "3 januari 2000".
    rest.erase(0, (found ? at + 1 : 0) + skip);
    return part;
}

} // namespace

const std::array<const char*, 13> EnglishMonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

bool isDutchDate(const LocalDateTime& today, const LocaleNames& names) {
    const std::string longDate = formatDateTime(LongDateFormat, today, names);
    // Day names are the better sign: month names such as "april" and "september" are spelled the
    // same in several languages.
    for (const auto& [dutch, english] : DutchDayNames) {
        if (longDate.find(dutch) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string dutchDateToEnglish(std::string_view longDate) {
    std::string rest(longDate);
    // Each call shortens the text for the next one, so these three must stay in this order; after
    // them only the year is left in `rest`.
    const std::string dayName = takePart(rest, ',', 1);
    const std::string dayNumber = takePart(rest, ' ', 0);
    const std::string monthName = takePart(rest, ' ', 0);
    return inEnglish(dayName, DutchDayNames) + ", " + inEnglish(monthName, DutchMonthNames) + " " +
           dayNumber + ", " + rest;
}

std::string dateLineText(const LocalDateTime& today, bool dateShort, const LocaleNames& names) {
    std::string datePart;
    // The short form holds numbers and separators but no names, so it needs no Dutch check.
    if (dateShort) {
        datePart = formatDateTime(ShortDateFormat, today, names);
    } else if (isDutchDate(today, names)) {
        datePart = dutchDateToEnglish(formatDateTime(LongDateFormat, today, names));
    } else {
        datePart = formatDateTime(LongDateFormat, today, names);
    }
    return "Today is " + datePart;
}

} // namespace fenra
