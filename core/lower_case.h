// Lower-casing of Windows-1252 text, as the program compares names without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace fenra {

/// Lower-cases the letters of Windows-1252 text: A to Z and the accented capitals (À to Þ except
/// ×, Š, Œ, Ž and Ÿ); every other byte stays.
std::string ansiLowerCase(std::string_view cp1252);

} // namespace fenra
