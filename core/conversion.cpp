/*
 * Parses whole numbers strictly: leading blanks are skipped, the prefix picks base and limit, and
 * parseDigits accepts digits up to that limit. The throwing form wraps the optional one, so both
 * accept the same texts.
 */
#include "core/conversion.h"

#include "core/errors.h"

#include <cstdint>
#include <string>

namespace fenra {

namespace {

int digitValue(char c, int base) {
    // 99 is above either base, so a character matched by no branch comes out as -1.
    int value = 99;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

std::optional<std::uint64_t> parseDigits(std::string_view digits, int base, std::uint64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the value is at most 32 bits wide before the next
        // multiplication and cannot overflow 64 bits.
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

} // namespace

std::optional<int> tryStrToInt(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);
    if (text.front() == '$') {
        // Hexadecimal covers the whole 32-bit pattern, as the colour numbers need.
        const auto value = parseDigits(text.substr(1), 16, UINT32_MAX);
        if (!value) {
            return std::nullopt;
        }
        // Values from $80000000 up turn negative: $FFFFFFFF gives -1.
        return static_cast<int>(static_cast<std::uint32_t>(*value));
    }
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') {
        text.remove_prefix(1);
    }
    // The negative range reaches one further, so -2147483648 passes and 2147483648 fails.
    const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    const auto value = parseDigits(text, 10, limit);
    if (!value) {
        return std::nullopt;
    }
    // The sign is applied in 64 bits because 2147483648 does not fit an int until it is negated.
    const auto magnitude = static_cast<std::int64_t>(*value);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int strToInt(std::string_view text) {
    const auto value = tryStrToInt(text);
    if (!value) {
        throw NumberFormatError("'" + std::string(text) + "' is not a valid integer value");
    }
    return *value;
}

} // namespace fenra
