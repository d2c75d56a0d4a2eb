// The countdown date text "dd-mm-yyyy" taken apart and put together.
#pragma once

#include <string>
#include <string_view>

namespace fenra {

struct CounterDateTexts {
    std::string day;
    std::string month;
    std::string year;
};

/// Characters 1-2, 4-5 and 7 to the end of a date of up to ten characters; the separators are
/// not looked at. A longer text keeps its characters from 11 on in the day and month texts.
CounterDateTexts splitCounterDate(std::string_view counterDate);

/// Day and month with two digits (0 gives "00"), the year text as it is.
std::string composeCounterDate(int day, int month, std::string_view year);

} // namespace fenra
