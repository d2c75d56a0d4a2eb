/*
 * Reads INI files as QSettings writes them into maps of groups and keys, and gives out values as
 * text. readIni undoes the escapes in group names and keys while loading but stores each value
 * raw; valueIn finds a value and has textOf decode it only when it is asked for. iniValue and
 * iniArrayValues each read the whole file again, so nothing is kept between calls. A missing file,
 * group or key gives an empty result, not an error.
 */
#include "core/settings_ini.h"

#include "core/conversion.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace fenra {

namespace {

using Group = std::map<std::string, std::string, std::less<>>;
using IniFile = std::map<std::string, Group, std::less<>>;

// Appends one code point as UTF-8: the first byte tells the length, each further byte holds six
// bits. 0xE9 is above 0x7F and so takes two bytes, C3 A9.
void appendUtf8(std::string& text, unsigned long codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | ((codePoint >> 18) & 0x07));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // The second search cannot fail, since a character that is no blank was found above.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Keys and group names: "\" stands for "/", "%XX" and "%UXXXX" for other characters.
std::string unescapedKey(std::string_view key) {
    std::string text;
    for (std::size_t i = 0; i < key.size(); ++i) {
        // "%U" takes four hex digits and a plain "%" two: "%U20AC" is the euro sign, "%20" a
        // blank.
        const bool wide = key[i] == '%' && i + 1 < key.size() && key[i + 1] == 'U';
        const std::size_t digits = wide ? 4 : 2;
        const std::size_t start = i + (wide ? 2 : 1);
        // A "%" without its full count of hex digits is kept as an ordinary character. The check
        // also means std::stoul gets nothing but digits and cannot throw.
        if (key[i] == '%' && start + digits <= key.size() &&
            std::all_of(key.begin() + static_cast<std::ptrdiff_t>(start),
                        key.begin() + static_cast<std::ptrdiff_t>(start + digits), isHexDigit)) {
            appendUtf8(text, std::stoul(std::string(key.substr(start, digits)), nullptr, 16));
            // Leaves i on the last digit; the loop's step moves past it.
            i = start + digits - 1;
        } else {
            text += key[i] == '\\' ? '/' : key[i];
        }
    }
    return text;
}

unsigned long hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned long>(c - '0');
    }
    // Setting bit 0x20 makes a capital small, so 'B' and 'b' both give 11. The character must have
    // passed isHexDigit.
    return static_cast<unsigned long>((c | 0x20) - 'a' + 10);
}

char escapedCharacter(char c) {
    switch (c) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    default:
        // Any other character stands for itself, which covers the escaped quote and the escaped
        // backslash.
        return c;
    }
}

// The items of a value: quotes keep commas and blanks, backslash escapes as in C.
std::vector<std::string> valueItems(std::string_view value) {
    // Starts with one item, so that an empty value is one empty text rather than a list of none.
    std::vector<std::string> items(1);
    bool quoted = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // The quote itself is dropped and only switches the state; an escaped quote is taken by
        // the backslash branch and does not get here.
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            items.emplace_back();
        } else if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            if (next == 'x') {
                // As Qt reads it: any number of digits, kept to one UTF-16 unit.
                unsigned long unit = 0;
                while (i + 1 < value.size() && isHexDigit(value[i + 1])) {
                    // The mask keeps the last four digits: "\x12345" gives 0x2345.
                    unit = (unit * 16 + hexValue(value[++i])) & 0xFFFF;
                }
                appendUtf8(items.back(), unit);
            } else {
                items.back() += escapedCharacter(next);
            }
        } else {
            items.back() += c;
        }
    }
    return items;
}

std::optional<std::string> textOf(std::string_view value) {
    std::vector<std::string> items = valueItems(trimmed(value));
    // More than one item means an unquoted comma, so the value is a list and not a text.
    if (items.size() != 1) {
        return std::nullopt;
    }
    std::string& text = items.front();
    // A doubled "@" stands for a real one: "@@home" gives "@home". This has to come before the
    // last test, which refuses whatever else starts with "@".
    if (text.starts_with("@@")) {
        return text.substr(1);
    }
    for (const std::string_view type : {"@String(", "@ByteArray("}) {
        if (text.starts_with(type) && text.ends_with(')')) {
            // Cuts off the type and the closing bracket: "@ByteArray(abc)" has 15 characters, less
            // 11 and 1 leaves the 3 of "abc".
            return text.substr(type.size(), text.size() - type.size() - 1);
        }
    }
    if (text.starts_with('@')) {
        return std::nullopt;
    }
    return text;
}

IniFile readIni(const std::string& path) {
    IniFile file;
    std::ifstream stream(path, std::ios::binary);
    std::string line;
    // Keys before the first header belong to "General".
    Group* group = &file["General"];
    while (std::getline(stream, line)) {
        // The stream is binary, so the CR of a CR LF line end is still there and is taken off
        // here.
        const std::string_view text =
            trimmed(line.ends_with('\r') ? std::string_view(line).substr(0, line.size() - 1)
                                         : std::string_view(line));
        // A header met twice goes on filling the same group, and a repeated key keeps its last
        // value.
        if (text.starts_with('[') && text.ends_with(']')) {
            group = &file[unescapedKey(text.substr(1, text.size() - 2))];
        } else if (const std::size_t equals = text.find('=');
                   !text.empty() && text.front() != ';' && equals != std::string_view::npos) {
            (*group)[unescapedKey(trimmed(text.substr(0, equals)))] =
                std::string(text.substr(equals + 1));
        }
    }
    return file;
}

std::optional<std::string> valueIn(const IniFile& file, std::string_view group,
                                   std::string_view key) {
    const auto found = file.find(group);
    if (found == file.end()) {
        return std::nullopt;
    }
    const auto value = found->second.find(key);
    return value == found->second.end() ? std::nullopt : textOf(value->second);
}

} // namespace

std::optional<std::string> iniValue(const std::string& path, std::string_view group,
                                    std::string_view key) {
    return valueIn(readIni(path), group, key);
}

std::vector<std::string> iniArrayValues(const std::string& path, std::string_view name,
                                        std::string_view key) {
    const IniFile file = readIni(path);
    const std::optional<std::string> sizeText = valueIn(file, name, "size");
    const std::optional<int> size = sizeText ? tryStrToInt(*sizeText) : std::nullopt;
    // This may be the end iterator, but it is followed only when a size was found, which proves
    // that the group exists.
    const auto group = file.find(name);
    // A hand-set size beyond the group's keys names no more entries.
    const std::size_t entries =
        size && *size > 0 ? std::min(static_cast<std::size_t>(*size), group->second.size()) : 0;
    std::vector<std::string> values;
    for (std::size_t entry = 1; entry <= entries; ++entry) {
        // Keys were unescaped on loading, so the file's "1\path" is found here as "1/path".
        // Entries count from 1.
        if (auto value = valueIn(file, name, std::to_string(entry) + "/" + std::string(key))) {
            values.push_back(std::move(*value));
        }
    }
    return values;
}

} // namespace fenra
