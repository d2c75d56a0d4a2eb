// Reading the address books Fenra shows: vCard files and vdir folders, never written to.
#pragma once

#include "data/address_book_person.h"

#include <string>
#include <vector>

namespace fenra {

/// A folder whose changes may change the address books.
struct FollowedFolder {
    std::string folder;
    /// The one name in it that counts (a file path's, or a missing path's); empty when every
    /// card file and subfolder in it counts.
    std::string name;
    bool operator==(const FollowedFolder&) const = default;
};

struct AddressBookRead {
    /// Every card with a birthday, in the order of the paths and of their files.
    std::vector<AddressBookPerson> people;
    /// At most one line per path that could not be read whole, saying why.
    std::vector<std::string> problems;
    /// What to follow for changes: the folders read, and those that hold a file path or would
    /// hold a missing one.
    std::vector<FollowedFolder> followed;
};

/// Reads each path: a vCard file with one or more cards, or a folder whose `*.vcf` files, and
/// those of its immediate subfolders, are read. Damaged cards, unreadable files, FIFOs and
/// devices are passed over and counted in the path's problem line; reading never waits.
AddressBookRead readAddressBooks(const std::vector<std::string>& paths);

/// The people with a birthday of vCard texts from elsewhere (GNOME's address books), read as
/// the cards of a file are.
std::vector<AddressBookPerson> peopleOfCards(const std::vector<std::string>& cardTexts);

} // namespace fenra
