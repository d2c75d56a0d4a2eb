// Telling the birthdays of a file apart for the UIDs of their events and cards.
#pragma once

#include "data/birthday_list.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace fenra {

/// What a birthday's UIDs are made of: a hash of its name and day, and which of the entries
/// with that name on that day it is (1 for the first), so that a file edited by hand to hold
/// one person twice still gives each entry a UID of its own.
struct BirthdayIdentity {
    std::uint64_t hash = 0;
    std::uint64_t occurrence = 1;
};

/// Gives each birthday of a file, in file order, its identity: the same in every export of the
/// same file, and for the first of a name on a day the same as before entries were counted.
/// Holds only the names of the current day's run of entries, not the whole file.
class BirthdayIdentities final {
public:
    BirthdayIdentity next(const StoredBirthday& birthday);

private:
    int m_month = 0;
    int m_day = 0;
    /// How many runs of entries each day has had: a day line repeated later in the file.
    std::array<std::array<int, 32>, 13> m_runs{};
    std::unordered_map<std::uint64_t, std::uint64_t> m_seenInRun;
};

} // namespace fenra
