// The birthdays as a vCard 4.0 file (RFC 6350) for address books.
#pragma once

#include "core/text_writer.h"
#include "data/birthday_list.h"
#include "exchange/birthday_identity.h"

namespace fenra {

/// Writes one card per birthday as they come, holding none of them: a UID as stable as the
/// calendar's, FN, and BDAY in the extended form ("1975-12-02", or "--12-02" when the year is
/// not known), which vCard 3.0 readers take too; UTF-8, folded at 75 bytes.
class AddressBookWriter final {
public:
    explicit AddressBookWriter(TextWriter& out) : m_out(out) {}

    void add(const StoredBirthday& birthday);

private:
    void writeFolded(std::string_view line);

    TextWriter& m_out;
    BirthdayIdentities m_identities;
};

} // namespace fenra
