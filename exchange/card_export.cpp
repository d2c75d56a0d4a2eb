#include "exchange/card_export.h"

#include "core/code_page.h"

#include <cstdio>

namespace fenra {

namespace {

constexpr std::size_t FoldWidth = 75;

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\\' || c == ',' || c == ';') {
            result += '\\';
        }
        result += c;
    }
    return result;
}

std::string birthdayValue(const StoredBirthday& birthday) {
    char text[16];
    // A 29 February in a year without one is no date: such a card keeps the day, not the year.
    const bool yearFits =
        birthday.year > 0 && birthday.year <= 9999 &&
        !(birthday.month == 2 && birthday.day == 29 && !isLeapYear(birthday.year));
    if (yearFits) {
        std::snprintf(text, sizeof text, "%04d%02d%02d", birthday.year, birthday.month,
                      birthday.day);
    } else {
        std::snprintf(text, sizeof text, "--%02d%02d", birthday.month, birthday.day);
    }
    return text;
}

/// Folds a line after at most 75 bytes, never inside a UTF-8 character.
void addFolded(std::vector<std::string>& lines, std::string_view line) {
    std::string_view rest = line;
    std::string_view indent;
    while (rest.size() + indent.size() > FoldWidth) {
        std::size_t cut = FoldWidth - indent.size();
        while (cut > 0 && (static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        lines.push_back(std::string(indent) + std::string(rest.substr(0, cut)));
        rest.remove_prefix(cut);
        indent = " ";
    }
    lines.push_back(std::string(indent) + std::string(rest));
}

} // namespace

std::vector<std::string> addressBookLines(const std::vector<StoredBirthday>& birthdays) {
    std::vector<std::string> lines;
    for (const StoredBirthday& birthday : birthdays) {
        lines.emplace_back("BEGIN:VCARD");
        lines.emplace_back("VERSION:4.0");
        addFolded(lines, "FN:" + escaped(cp1252ToUtf8(birthday.name)));
        lines.push_back("BDAY:" + birthdayValue(birthday));
        lines.emplace_back("END:VCARD");
    }
    return lines;
}

} // namespace fenra
