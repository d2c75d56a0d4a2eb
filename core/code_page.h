// Windows-1252, the code page of the program's files, against the UTF-8 of the desktop.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fenra {

/// Every byte has a character, so this never fails.
std::string cp1252ToUtf8(std::string_view text);

/// Empty when the text holds a character Windows-1252 cannot hold (or is no valid UTF-8).
std::optional<std::string> utf8ToCp1252(std::string_view text);

} // namespace fenra
