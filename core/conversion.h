// The one rule for whole numbers typed by the user or read from day lines and dates.
#pragma once

#include <optional>
#include <string_view>

namespace fenra {

/// Leading blanks, then an optional sign and decimal digits, or "$" and hexadecimal digits;
/// nothing may follow. Empty when the text breaks the rule or leaves the 32-bit range.
std::optional<int> tryStrToInt(std::string_view text);

/// As tryStrToInt; throws NumberFormatError("'<text>' is not a valid integer value") on failure.
int strToInt(std::string_view text);

} // namespace fenra
