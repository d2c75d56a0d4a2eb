// The values of the vCard properties Fenra reads: text in its transfer encoding and
// character set, the parts of a structured name, and the date forms of a birthday.
#pragma once

#include "exchange/vcard_lines.h"

#include <optional>
#include <string>
#include <string_view>

namespace fenra {

/// The value as UTF-8, quoted-printable or base64 decoded and converted from its CHARSET; empty
/// when it is no valid text in that character set (or the character set is unknown).
std::optional<std::string> decodedValue(const ContentLine& line);

/// `text` in `charset` (an iconv name) as UTF-8; empty when it is no valid text in it.
std::optional<std::string> toUtf8(std::string_view text, const std::string& charset);

/// Text with its backslash escapes resolved ("\," is a comma, "\n" a line break).
std::string unescapedText(std::string_view text);

/// The name a structured name N spells: prefix, given, additional, family and suffix names
/// joined by blanks, the empty ones left out.
std::string nameFromStructured(std::string_view value);

struct CardBirthday {
    /// 0 when the card gives no year.
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CardBirthday&) const = default;
};

/// The date of a BDAY value: "19750102", "1975-01-02", either with a time after a "T", and the
/// year-less "--0102" and "--01-02". A year equal to `omittedYear` (Apple's X-APPLE-OMIT-YEAR)
/// or 0000 counts as not given. Empty for any other text and for a day the month does not have.
std::optional<CardBirthday> birthdayOf(std::string_view value,
                                       std::optional<std::string_view> omittedYear);

} // namespace fenra
