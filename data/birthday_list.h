// Every birthday of fenra.fdb with its date, for the programs that take them over.
#pragma once

#include <functional>
#include <string>

namespace fenra {

struct StoredBirthday {
    int month = 0;
    int day = 0;
    /// Windows-1252: the entry before its "(", tabs as blanks, without the blanks around it.
    std::string name;
    /// The year in parentheses when it is a positive number (as the scan reads it), else 0.
    int year = 0;
    bool operator==(const StoredBirthday&) const = default;
};

/// Hands the entries of the day lines to `visit`, in file order, one at a time, holding no more
/// than a line of the file. The month is taken from the day line's name
/// and the day from its number, as the dialogs read them; a day line whose day the month does
/// not have, and an entry without a name, are left out. Throws IoError when the file
/// cannot be read.
void forEachBirthday(const std::string& path,
                     const std::function<void(const StoredBirthday& birthday)>& visit);

} // namespace fenra
