// Changing fenra.fdb: the whole file is rewritten and replaces the old one in one step.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fenra {

/// Copies the database line by line to a scratch file of its own beside it (temp.fdb with a
/// unique suffix; the user's own temp.fdb stays), passing every line after the header
/// through `edit`, then puts the copy in the database's place in one step. When any step fails
/// (IoError), the database keeps its old contents. A code 26 ends the lines passed to
/// `edit`; the bytes from it on are copied unchanged.
void rewriteDatabase(const std::string& path,
                     const std::function<std::string(std::string_view line)>& edit);

/// The new entry goes at the end of every day line of the date.
void addBirthday(const std::string& path, std::string_view month, int day, std::string_view name,
                 std::string_view year);

/// Every line loses its first entry with this list text.
void removeBirthday(const std::string& path, std::string_view listText);

/// Removes as removeBirthday and adds as addBirthday in the same rewrite, so that the birthday
/// is never lost halfway.
void changeBirthday(const std::string& path, std::string_view listText, std::string_view month,
                    int day, std::string_view name, std::string_view year);

} // namespace fenra
