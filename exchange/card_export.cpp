#include "exchange/card_export.h"

#include "core/code_page.h"
#include "data/day_number.h"

#include <cstdio>
#include <string>

namespace fenra {

namespace {

constexpr std::size_t FoldWidth = 75;

// A semicolon may stay as it is in a value of one part, and abook keeps its backslash.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\\' || c == ',') {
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
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", birthday.year, birthday.month,
                      birthday.day);
    } else {
        std::snprintf(text, sizeof text, "--%02d-%02d", birthday.month, birthday.day);
    }
    return text;
}

/// A name-based UUID (version 8) made of the identity, so that the UID is the URI vCard 4.0
/// asks for.
std::string uidOf(const BirthdayIdentity& identity) {
    const unsigned long long hash = identity.hash;
    char text[64];
    std::snprintf(text, sizeof text, "urn:uuid:%08llx-%04llx-8%03llx-%04llx-%012llx", hash >> 32,
                  (hash >> 16) & 0xffff, (hash >> 4) & 0xfff, 0x8000 | ((hash & 0xf) << 8),
                  static_cast<unsigned long long>(identity.occurrence) & 0xffffffffffffULL);
    return text;
}

} // namespace

void AddressBookWriter::add(const StoredBirthday& birthday) {
    m_out.writeLine("BEGIN:VCARD");
    m_out.writeLine("VERSION:4.0");
    m_out.writeLine("UID:" + uidOf(m_identities.next(birthday)));
    writeFolded("FN:" + escaped(cp1252ToUtf8(birthday.name)));
    m_out.writeLine("BDAY:" + birthdayValue(birthday));
    m_out.writeLine("END:VCARD");
}

/// Folds a line after at most 75 bytes, never inside a UTF-8 character.
void AddressBookWriter::writeFolded(std::string_view line) {
    std::string_view rest = line;
    std::string_view indent;
    while (rest.size() + indent.size() > FoldWidth) {
        std::size_t cut = FoldWidth - indent.size();
        while (cut > 0 && (static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        m_out.writeLine(std::string(indent) + std::string(rest.substr(0, cut)));
        rest.remove_prefix(cut);
        indent = " ";
    }
    m_out.writeLine(std::string(indent) + std::string(rest));
}

} // namespace fenra
