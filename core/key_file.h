// The freedesktop key files (desktop entries, mimeapps.list): groups of "key=value" lines.
#pragma once

#include <map>
#include <string>

namespace fenra {

using KeyFileGroup = std::map<std::string, std::string, std::less<>>;
using KeyFile = std::map<std::string, KeyFileGroup, std::less<>>;

/// The groups of the file; empty when it cannot be read. Comments and blank lines are skipped,
/// blanks around "=" dropped; the first of repeated keys counts.
KeyFile readKeyFile(const std::string& path);

/// A value with the key-file escapes \s \n \t \r \\ resolved; any other backslash stays.
std::string unescapeKeyFileValue(const std::string& value);

} // namespace fenra
