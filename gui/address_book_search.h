// The Search dialog's hits among the address books' people, after those of fenra.fdb.
#pragma once

#include "data/address_book_person.h"

#include <QStringList>
#include <span>
#include <string_view>

namespace fenra {

/// The output lines of the people whose list text holds `text` (any case unless `matchCase`;
/// in every script, as names need not fit Windows-1252). A line `fileHits` holds already
/// (the person in fenra.fdb on that day) is left out.
QStringList peopleHitsByName(std::span<const AddressBookPerson> people, const QString& text,
                             bool matchCase, const QStringList& fileHits);

/// The output lines of the people whose day the date search takes, as it takes day lines.
QStringList peopleHitsByDate(std::span<const AddressBookPerson> people, std::string_view day,
                             std::string_view month, const QStringList& fileHits);

} // namespace fenra
