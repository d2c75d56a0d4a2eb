// The date line: today's date in the user's regional form, Dutch turned into English.
#pragma once

#include "core/clock.h"
#include "core/date_format.h"

#include <array>
#include <string>
#include <string_view>

namespace fenra {

/// The English month names the lists write their dates with; index 1 to 12, 0 unused.
extern const std::array<const char*, 13> EnglishMonthNames;

/// True when today's long date ("dddd, d mmmm yyyy") holds a Dutch day name.
bool isDutchDate(const LocalDateTime& today, const LocaleNames& names);

/// "maandag, 3 januari 2000" becomes "Monday, January 3, 2000"; a name that is not Dutch is
/// kept as it is.
std::string dutchDateToEnglish(std::string_view longDate);

/// The date line: "Today is " and the short form "d/mm/yy" when `dateShort`, else
/// the long date (in English when the locale writes it in Dutch).
std::string dateLineText(const LocalDateTime& today, bool dateShort, const LocaleNames& names);

} // namespace fenra
