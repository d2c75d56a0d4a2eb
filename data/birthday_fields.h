// The checks of the Edit dialog's fields before a birthday is added or changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenra {

/// Day lines of a month as the file names it ("Januari" 31, "Februari" 29, ...); 0 for any
/// other text.
int daysInMonth(std::string_view month);

/// The text without leading and trailing blanks.
std::string_view trimBlanks(std::string_view text);

/// The fields as typed, in Windows-1252; empty for a text that Windows-1252 cannot hold.
struct TypedBirthday {
    std::optional<std::string> name;
    std::optional<std::string> day;
    std::optional<std::string> month;
    std::optional<std::string> year;
};

/// The failed checks, in the order their messages are shown.
enum class FieldFault {
    Day,
    Month,
    Year,
    NameExists,
    NameCharacters,
    /// A control character or one outside Windows-1252: the file cannot hold it.
    NameUnstorable,
};

/// Checks the fields against `path`; `checkDuplicate` also refuses a name that an entry has.
/// A year greater than `currentYear` is refused.
std::vector<FieldFault> checkBirthdayFields(const std::string& path, const TypedBirthday& fields,
                                            bool checkDuplicate, int currentYear);

} // namespace fenra
