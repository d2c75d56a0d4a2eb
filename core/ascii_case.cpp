/*
 * Changes or compares the case of A to Z byte by byte. The ranges are written out instead of using
 * the C library's functions, which follow the locale, so the bytes of a UTF-8 "ä" pass through
 * unchanged.
 */
#include "core/ascii_case.h"

#include <algorithm>

namespace fenra {

namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

std::string asciiUpperCase(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upper);
    return result;
}

std::string asciiLowerCase(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Given both ends, std::equal also finds texts of different length unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); });
}

} // namespace fenra
