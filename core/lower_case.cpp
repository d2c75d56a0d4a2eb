/*
 * Lower-cases byte by byte with fixed Windows-1252 rules, so the result is as long as the input
 * and does not depend on the locale.
 */
#include "core/lower_case.h"

namespace fenra {

namespace {

unsigned char lowerOf(unsigned char byte) {
    constexpr unsigned char Multiply = 0xD7;
    // In both ranges the small letter lies 0x20 higher: 0x41 (A) becomes 0x61, 0xC9 (É) becomes
    // 0xE9.
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != Multiply)) {
        return static_cast<unsigned char>(byte + 0x20);
    }
    switch (byte) {
    case 0x8A: // S with caron
    case 0x8C: // OE
    case 0x8E: // Z with caron
        return static_cast<unsigned char>(byte + 0x10);
    case 0x9F: // Y with diaeresis
        return 0xFF;
    default:
        return byte;
    }
}

} // namespace

std::string ansiLowerCase(std::string_view cp1252) {
    std::string lower(cp1252);
    for (char& c : lower) {
        c = static_cast<char>(lowerOf(static_cast<unsigned char>(c)));
    }
    return lower;
}

} // namespace fenra
