/*
 * Turns raw property values into UTF-8 text, names and dates. A value first passes through
 * decodedValue(), which undoes the transfer encoding and then the character set; after that
 * unescapedText(), nameFromStructured() or birthdayOf() interprets the result. Failure is reported
 * as an empty optional, and the functions share no state. Escapes must stay in place until a
 * structured name has been split, because an escaped separator belongs to the text.
 */
#include "exchange/vcard_values.h"

#include "core/ascii_case.h"
#include "data/day_number.h"

#include <array>
#include <cerrno>
#include <iconv.h>
#include <utility>
#include <vector>

namespace fenra {

namespace {

// Clearing the bit 0x20 maps 'a' to 'f' onto 'A' to 'F'. The result is 0 to 15, or -1 for any
// other character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char upper = static_cast<char>(c & ~0x20);
    return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

// An "=" without two hex digits after it is kept as ordinary text, so damaged input loses nothing:
// "=41" gives "A", while "=4" and "=G1" stay as they are.
std::string quotedPrintableDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = i + 2 < text.size() && text[i] == '=' ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

int base64Digit(char c) {
    constexpr std::string_view Digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t at = Digits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

/// Blanks are passed over (a folded value keeps them); empty on any other character that is no
/// base64 digit, or on digits after the padding.
std::optional<std::string> base64Decoded(std::string_view text) {
    std::string decoded;
    unsigned bits = 0;
    int bitCount = 0;
    bool padded = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            continue;
        }
        if (c == '=') {
            padded = true;
            continue;
        }
        const int digit = base64Digit(c);
        if (digit < 0 || padded) {
            return std::nullopt;
        }
        // Digits enter at the low end, six bits each, and a byte leaves as soon as eight are
        // there. "QUI=" has the digits 16, 20 and 8: after the second, 12 bits give 0x41 and leave
        // 4; after the third, 10 bits give 0x42 and leave 2, which are dropped at the end. The
        // mask keeps old bits from piling up.
        bits = (bits << 6 | static_cast<unsigned>(digit)) & 0xFFFFFF;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            decoded += static_cast<char>((bits >> bitCount) & 0xFF);
        }
    }
    return decoded;
}

/// The length of the UTF-8 sequence starting at `i`, 0 when it is not a valid one.
std::size_t utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // The range allowed for the second byte; some lead bytes narrow it below, while the third and
    // fourth bytes may be anything from 0x80 to 0xBF.
    unsigned int low = 0x80;
    unsigned int high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 a second byte below 0x90 would be an overlong form; after F4 one above 0x8F
        // would lie beyond U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, which keeps the reads of the following bytes inside the text.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// An empty text is not a number, so a missing year or an empty X-APPLE-OMIT-YEAR fails here.
bool isDigits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return !text.empty();
}

// Expects digits only, and few enough for an int; the callers pass four at most.
int numberOf(std::string_view digits) {
    int number = 0;
    for (const char c : digits) {
        number = number * 10 + (c - '0');
    }
    return number;
}

bool dayExists(const CardBirthday& date) {
    // February has 29 days in the table; the return below takes the 29th back for a known year
    // that is no leap year. With year 0 the 29th of February stands.
    constexpr std::array<int, 12> days{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > days[static_cast<std::size_t>(date.month - 1)]) {
        return false;
    }
    return !(date.month == 2 && date.day == 29 && date.year != 0 && !isLeapYear(date.year));
}

/// "MMDD" or "MM-DD".
std::optional<CardBirthday> monthAndDay(std::string_view text) {
    if (text.size() == 5 && text[2] == '-') {
        // The joined text has four characters, so the second call goes straight to the digit
        // check.
        return monthAndDay(std::string(text.substr(0, 2)) + std::string(text.substr(3)));
    }
    if (text.size() != 4 || !isDigits(text)) {
        return std::nullopt;
    }
    return CardBirthday{0, numberOf(text.substr(0, 2)), numberOf(text.substr(2))};
}

std::optional<CardBirthday> dateOf(std::string_view text) {
    if (text.substr(0, 2) == "--") {
        return monthAndDay(text.substr(2));
    }
    // "1975-01-02" splits into "1975" and "-01-02", whose first dash is removed before
    // monthAndDay() sees "01-02"; "19750102" leaves "0102". Mixed forms such as "1975-0102" leave
    // five characters and are refused.
    const std::string_view year = text.substr(0, 4);
    std::string_view rest = text.substr(std::min<std::size_t>(4, text.size()));
    if (!isDigits(year) || year.size() != 4) {
        return std::nullopt;
    }
    if (rest.size() == 6 && rest.front() == '-') {
        rest.remove_prefix(1);
    } else if (rest.size() != 4) {
        return std::nullopt;
    }
    std::optional<CardBirthday> date = monthAndDay(rest);
    if (date) {
        date->year = numberOf(year);
    }
    return date;
}

/// The values of one part of a structured name, separated by unescaped commas, as one text.
std::string valuesJoined(std::string_view part) {
    std::string joined;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '\\' && i + 1 < part.size()) {
            // An escaped pair is copied untouched, so its comma does not become a blank;
            // unescapedText() resolves it at the end. "Ann,Marie" gives "Ann Marie", but
            // "Ann\,Marie" gives "Ann,Marie".
            joined += part[i];
            joined += part[++i];
        } else {
            joined += part[i] == ',' ? ' ' : part[i];
        }
    }
    return unescapedText(joined);
}

} // namespace

std::optional<std::string> toUtf8(std::string_view text, const std::string& charset) {
    const iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string input(text);
    // Four bytes is the longest UTF-8 character, hence the factor. Should the room still run out,
    // iconv reports an error and the result is empty, not cut short.
    std::string output(text.size() * 4 + 16, '\0');
    // iconv moves these pointers and counts down what is left; the unused rest of the output is
    // cut off below.
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    output.resize(output.size() - outLeft);
    return output;
}

std::optional<std::string> decodedValue(const ContentLine& line) {
    std::string raw = line.value;
    // The transfer encoding has to be undone before the character set, since CHARSET describes the
    // decoded bytes. A value without CHARSET must be valid UTF-8.
    if (line.isQuotedPrintable()) {
        raw = quotedPrintableDecoded(line.value);
    } else if (line.isBase64()) {
        std::optional<std::string> decoded = base64Decoded(line.value);
        if (!decoded) {
            return std::nullopt;
        }
        raw = std::move(*decoded);
    }
    const std::optional<std::string_view> charset = line.parameter("CHARSET");
    if (charset && !sameIgnoringAsciiCase(*charset, "UTF-8")) {
        return toUtf8(raw, std::string(*charset));
    }
    if (!isUtf8(raw)) {
        return std::nullopt;
    }
    return raw;
}

std::string unescapedText(std::string_view text) {
    std::string unescaped;
    unescaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and stays.
        if (text[i] != '\\' || i + 1 == text.size()) {
            unescaped += text[i];
            continue;
        }
        const char escaped = text[++i];
        unescaped += escaped == 'n' || escaped == 'N' ? '\n' : escaped;
    }
    return unescaped;
}

std::string nameFromStructured(std::string_view value) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= value.size(); ++i) {
        if (i == value.size() || value[i] == ';') {
            parts.push_back(valuesJoined(value.substr(start, i - start)));
            start = i + 1;
        } else if (value[i] == '\\') {
            // Steps over the escaped character, so that "\;" does not end a part.
            ++i;
        }
    }
    // Makes the indexes 0 to 4 valid for a name with fewer parts; parts beyond the fifth are not
    // read. "Doe;John;Q.;Dr.;Jr." becomes "Dr. John Q. Doe Jr.".
    parts.resize(std::max<std::size_t>(parts.size(), 5));
    std::string name;
    // Family;Given;Additional;Prefix;Suffix, read in the order a person writes them.
    for (const std::size_t index : {3, 1, 2, 0, 4}) {
        const std::string& part = parts[index];
        if (part.find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        if (!name.empty()) {
            name += ' ';
        }
        name += part;
    }
    return name;
}

std::optional<CardBirthday> birthdayOf(std::string_view value,
                                       std::optional<std::string_view> omittedYear) {
    // Drops a time such as "T00:00:00"; without a "T" the whole value remains.
    std::string_view text = value.substr(0, value.find_first_of("Tt"));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    std::optional<CardBirthday> date = dateOf(text);
    if (date && omittedYear && isDigits(*omittedYear) && omittedYear->size() <= 4 &&
        numberOf(*omittedYear) == date->year) {
        // Has to happen before dayExists(): "1900-02-29" with the omitted year "1900" becomes a 29
        // February without a year and is accepted, though 1900 was no leap year.
        date->year = 0;
    }
    if (!date || !dayExists(*date)) {
        return std::nullopt;
    }
    return date;
}

} // namespace fenra
