// Case of the ASCII letters only, for names and paths whose other bytes must stay as they are
// whatever the locale: vCard names and parameters, desktop names, file name extensions.
#pragma once

#include <string>
#include <string_view>

namespace fenra {

std::string asciiUpperCase(std::string_view text);
std::string asciiLowerCase(std::string_view text);
/// Equal but for the case of A to Z.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b);

} // namespace fenra
