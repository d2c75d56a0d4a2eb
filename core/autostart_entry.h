// The desktop entry that starts a program at log-in (XDG autostart), made from the program's
// own desktop entry.
#pragma once

#include <string>
#include <string_view>

namespace fenra {

/// `entry` (a desktop entry's text) made to start `program` in `folder`: its Exec line names
/// the program as one quoted argument, a Path line after it names the folder, a TryExec line
/// goes. Every other line stays as it is.
std::string autostartEntry(std::string_view entry, std::string_view program,
                           std::string_view folder);

/// A value as a key file stores it: backslash, line ends and tabs escaped, and the blanks at
/// its ends.
std::string keyFileEscaped(std::string_view value);

/// One Exec argument: in double quotes with " ` $ and \ escaped, and % doubled.
std::string execQuoted(std::string_view argument);

} // namespace fenra
