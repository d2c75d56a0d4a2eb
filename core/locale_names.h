// The user's regional names for dates, from the locale of LC_TIME, which tests can set.
#pragma once

#include "core/date_format.h"

#include <optional>
#include <string>

namespace fenra {

/// The names of the named locale ("nl_NL.UTF-8"); empty when the system does not have it.
/// A locale whose names Windows-1252 cannot hold gives the English names of the "C" locale.
std::optional<LocaleNames> localeNamesOf(const std::string& localeName);

/// The same names in UTF-8, whatever their characters: for text that is shown, never stored.
std::optional<LocaleNames> shownLocaleNamesOf(const std::string& localeName);

/// The names of the locale the environment chooses for dates (LC_ALL, LC_TIME, LANG), read
/// once; the "C" names when that locale is missing. A test's table, when one is set.
const LocaleNames& userLocaleNames();

/// userLocaleNames in UTF-8 and in the locale's own names where Windows-1252 cannot hold them.
const LocaleNames& userShownLocaleNames();

/// Sets the table userLocaleNames and, in UTF-8, userShownLocaleNames give; std::nullopt gives the
/// user's locale back.
void setLocaleNamesForTests(std::optional<LocaleNames> names);

} // namespace fenra
