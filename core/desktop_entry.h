// Desktop entries (.desktop files): the program an application menu or file manager starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenra {

struct DesktopEntry {
    /// The Exec line split into arguments; field codes such as "%u" are kept as they stand.
    std::vector<std::string> exec;
    /// The program that must be installed for the entry to count, or empty.
    std::string tryExec;
    /// The Name, Icon and the file's own path, for the field codes %c, %i and %k.
    std::string name;
    std::string icon;
    std::string location;
};

/// The entry of a file; empty when the file holds no usable application entry (unreadable,
/// hidden, of another type, or without a program).
std::optional<DesktopEntry> readDesktopEntry(const std::string& path);

/// Splits an Exec value (key-file escapes already resolved): blanks separate arguments, double
/// quotes group, and inside quotes a backslash escapes " ` $ and itself.
std::vector<std::string> splitExec(std::string_view exec);

} // namespace fenra
