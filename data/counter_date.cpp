/*
 * Cuts a countdown date text into its parts by character position alone and joins day, month and
 * year again with dashes. Whether the parts are numbers is not checked at this point.
 */
#include "data/counter_date.h"

namespace fenra {

namespace {

// Removes `count` characters from the 1-based `position`, as far as the text reaches.
std::string withoutCharacters(std::string_view text, std::size_t position, std::size_t count) {
    std::string result(text);
    if (position >= 1 && position <= result.size()) {
        result.erase(position - 1, count);
    }
    return result;
}

std::string twoDigits(int value) {
    std::string digits = std::to_string(value);
    if (value < 10) {
        digits.insert(digits.begin(), '0');
    }
    return digits;
}

} // namespace

CounterDateTexts splitCounterDate(std::string_view counterDate) {
    // From "24-12-2025" this leaves "24-12"; taking off the first three characters below then
    // gives "12".
    const std::string monthAndTail = withoutCharacters(counterDate, 6, 5);
    // The size test comes first because substr throws for a start past the end; a text that short
    // has an empty year.
    return {withoutCharacters(counterDate, 3, 8), withoutCharacters(monthAndTail, 1, 3),
            counterDate.size() > 6 ? std::string(counterDate.substr(6)) : std::string()};
}

std::string composeCounterDate(int day, int month, std::string_view year) {
    return twoDigits(day) + "-" + twoDigits(month) + "-" + std::string(year);
}

} // namespace fenra
