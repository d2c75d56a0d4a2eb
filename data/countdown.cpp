#include "data/countdown.h"

#include "data/day_number.h"
#include "platform/core/conversion.h"
#include "platform/core/errors.h"

namespace fenra {

namespace {

/// The text with `count` characters removed from the 1-based `index` on, as far as there are.
std::string withoutChars(std::string_view text, std::size_t index, std::size_t count) {
    std::string rest(text);
    if (index >= 1 && index <= rest.size()) {
        rest.erase(index - 1, count);
    }
    return rest;
}

} // namespace

long long CountdownDays(std::string_view counterDate, int todayNumber) {
    const std::string dayText = withoutChars(counterDate, 3, 8);
    const std::string monthText = withoutChars(withoutChars(counterDate, 6, 5), 1, 3);
    const std::string yearText = withoutChars(counterDate, 1, 6);
    const int day = StrToInt(dayText);
    const int month = StrToInt(monthText);
    const int year = StrToInt(yearText);
    if (month < 1 || month > 12) {
        throw EConvertError("'" + monthText + "' is not a valid integer value");
    }
    return static_cast<long long>(DayNumber(day, month, year)) - todayNumber;
}

std::string CounterLineText(std::string_view counterDate, std::string_view counterTitle,
                            int todayNumber) {
    const long long days = CountdownDays(counterDate, todayNumber);
    const std::string title(counterTitle);
    if (days < -1) {
        return std::to_string(-days) + " days ago it became " + title;
    }
    if (days == -1) {
        return "Yesterday it became " + title;
    }
    if (days == 0) {
        return "Today it is " + title + "!";
    }
    if (days == 1) {
        return "Tomorrow it is " + title + "!";
    }
    return std::to_string(days) + " days until " + title;
}

} // namespace fenra
