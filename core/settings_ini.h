// Reading the INI files Qt's QSettings writes, for the programs that link no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenra {

/// The value of `key` in `group` as QSettings reads it ("a\b" keys are "a/b"), with its
/// quotes, escapes and "@@" undone; empty when the file, group or key is missing, or the value
/// is a list or another type than text. Texts are UTF-8.
std::optional<std::string> iniValue(const std::string& path, std::string_view group,
                                    std::string_view key);

/// The `key` of every entry of the array `name` as QSettings::beginReadArray reads it: the
/// entries 1 to the group's "size"; an entry without the key is left out.
std::vector<std::string> iniArrayValues(const std::string& path, std::string_view name,
                                        std::string_view key);

} // namespace fenra
