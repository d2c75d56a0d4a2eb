/*
 * Writes a date by walking the format in runs of one repeated character. The letters d, m and y
 * pick an element function, and the run's length picks the form; other runs are copied, with the
 * slash replaced by the locale's separator. For day 5 of month 3, "d/mm" gives "5/03" when the
 * separator is a slash.
 */
#include "core/date_format.h"

#include <stdexcept>

namespace fenra {

namespace {

std::string twoDigits(int value) {
    // The second remainder keeps the result within 0 to 99 for negative values too: 2005 gives 5
    // and so "05", -1 gives 99.
    const int lastTwo = ((value % 100) + 100) % 100;
    return std::string(1, static_cast<char>('0' + lastTwo / 10)) +
           static_cast<char>('0' + lastTwo % 10);
}

std::size_t runLength(std::string_view format, std::size_t start) {
    std::size_t end = start;
    // For a start inside the format the run is at least 1 long, which keeps formatDateTime moving
    // forward.
    while (end < format.size() && format[end] == format[start]) {
        ++end;
    }
    return end - start;
}

std::string dayElement(std::size_t length, const LocalDateTime& date, const LocaleNames& names) {
    switch (length) {
    case 1:
        return std::to_string(date.day);
    case 4:
        // at() throws std::out_of_range for a weekday outside 0 to 6.
        return names.dayNames.at(static_cast<std::size_t>(date.dayOfWeek));
    default:
        throw std::invalid_argument("unsupported day element in a date format");
    }
}

std::string monthElement(std::size_t length, const LocalDateTime& date, const LocaleNames& names) {
    switch (length) {
    case 2:
        return twoDigits(date.month);
    case 4:
        // Month 0 wraps to a huge index, so at() throws std::out_of_range instead of reading
        // outside the array.
        return names.monthNames.at(static_cast<std::size_t>(date.month - 1));
    default:
        throw std::invalid_argument("unsupported month element in a date format");
    }
}

std::string yearElement(std::size_t length, const LocalDateTime& date) {
    switch (length) {
    case 2:
        return twoDigits(date.year);
    case 4:
        return std::to_string(date.year);
    default:
        throw std::invalid_argument("unsupported year element in a date format");
    }
}

} // namespace

std::string formatDateTime(std::string_view format, const LocalDateTime& date,
                           const LocaleNames& names) {
    std::string text;
    std::size_t position = 0;
    while (position < format.size()) {
        const char element = format[position];
        const std::size_t length = runLength(format, position);
        if (element == 'd') {
            text += dayElement(length, date, names);
        } else if (element == 'm') {
            text += monthElement(length, date, names);
        } else if (element == 'y') {
            text += yearElement(length, date);
        } else {
            const char shown = element == '/' ? names.dateSeparator : element;
            text.append(length, shown);
        }
        position += length;
    }
    return text;
}

} // namespace fenra
