// The countdown line: the days from today to the chosen countdownDate.
#pragma once

#include <string>
#include <string_view>

namespace fenra {

/// Signed days from `todayNumber` to `counterDate` ("dd-mm-yyyy"; characters 1-2 are the day,
/// 4-5 the month, 7 on the year). Throws NumberFormatError when a part is no whole number or the
/// month is not 1 to 12.
long long countdownDays(std::string_view counterDate, int todayNumber);

/// The countdown line: "2 days until <title>", "Tomorrow it is <title>!", ...
std::string counterLineText(std::string_view counterDate, std::string_view counterTitle,
                            int todayNumber);

} // namespace fenra
