// Putting the birthdays of an address book into fenra.fdb, and what became of each card.
#pragma once

#include "exchange/counted_list.h"
#include "exchange/vcard_reader.h"

#include <cstddef>
#include <string>
#include <vector>

namespace fenra {

struct RefusedPerson {
    /// UTF-8.
    std::string name;
    std::string reason;
};

struct ImportReport {
    std::size_t cards = 0;
    std::size_t added = 0;
    std::size_t alreadyThere = 0;
    std::size_t withoutBirthday = 0;
    CountedList<RefusedPerson> notStorable;
    CountedList<UnreadableCard> unreadable;
};

/// Adds every person with a birthday whose name and year pass the Edit dialog's checks, in one
/// rewrite of the database (see addBirthdays). Throws IoError when the database cannot be
/// read or rewritten; it then keeps its old contents.
ImportReport importBirthdays(const std::string& databasePath, const CardFile& cards,
                             int currentYear);

} // namespace fenra
