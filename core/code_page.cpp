/*
 * Converts text between one-byte Windows-1252 and UTF-8 by way of code points. A table covers
 * bytes 0x80 to 0x9F, the only ones whose code point can differ from their value, and both
 * directions read it, forwards by index and backwards by search. Going to UTF-8 succeeds for any
 * input; the way back gives up at the first malformed sequence or character without a byte, and
 * returns no partial text.
 */
#include "core/code_page.h"

#include <array>
#include <cstdint>

namespace fenra {

namespace {

// Code points of bytes 0x80 to 0x9F; the five unassigned bytes keep their C1 code point so that
// every byte goes and comes back unchanged.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return HighControls[byte - 0x80];
    }
    return byte;
}

// Three bytes are the longest form needed, since the largest code point from codePointOf is
// 0x2122. Byte 0x80 becomes 0x20AC, written as E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::optional<unsigned char> byteOf(char32_t c) {
    // The code points 0x80 to 0x9F are left to the table: 0x81 is found there, but 0x80 is not,
    // because that byte means 0x20AC.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Decodes one UTF-8 sequence at text[i], advancing i; empty on a malformed sequence.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // Each continuation byte must have the form 10xxxxxx and adds six bits. A sequence cut off by
    // the end of the text fails here before anything past the end is read.
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

} // namespace

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Bytes below 0x80 are the same in both, and go over in runs.
    std::size_t k = 0;
    while (k < text.size()) {
        const std::size_t ascii = k;
        while (k < text.size() && static_cast<unsigned char>(text[k]) < 0x80) {
            ++k;
        }
        out.append(text.substr(ascii, k - ascii));
        if (k < text.size()) {
            appendUtf8(out, codePointOf(static_cast<unsigned char>(text[k])));
            ++k;
        }
    }
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = decodeUtf8(text, i);
        // byteOf is asked only when decoding worked, so both kinds of failure end up as a missing
        // byte.
        const auto byte = c ? byteOf(*c) : std::nullopt;
        if (!byte) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

} // namespace fenra
