// Reading fenra.fdb for the Edit and Search dialogs: every reader opens the file and starts over.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fenra {

/// Opens the database, reads past its four header lines and hands each further line to `visit`
/// until it returns false. Throws IoError when the file cannot be opened or read.
void forEachDatabaseLine(const std::string& path,
                         const std::function<bool(std::string_view line)>& visit);

/// Hands the list text of every entry to `visit`, in file order, as the name list shows them.
void forEachListText(const std::string& path,
                     const std::function<void(std::string_view listText)>& visit);

/// True when an entry's list text, without its trailing blanks, is exactly `name`.
bool nameExists(const std::string& path, std::string_view name);

/// The date and year of a birthday, as the Edit dialog's fields show them.
struct BirthdayDate {
    std::string month;
    std::string day;
    std::string year;
    bool operator==(const BirthdayDate&) const = default;
};

/// The birthday of the first entry whose list text is `listText`; empty when there is none.
std::optional<BirthdayDate> findBirthday(const std::string& path, std::string_view listText);

/// True when the database has a day line for the date (see isDayLineOf).
bool hasDayLine(const std::string& path, std::string_view month, int day);

} // namespace fenra
