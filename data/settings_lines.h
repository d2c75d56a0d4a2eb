// fenra.ini as a list of lines, each value on its own line, so that one damaged line costs no more
// than its own value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenra {

/// The file's lines, read whole. A code 26 is an ordinary character here: a stray one in a
/// comment line must not hide the values after it.
class SettingsLines final {
public:
    /// Throws IoError when the file cannot be opened or read.
    explicit SettingsLines(const std::string& path);

    /// The next line; empty once the file has ended.
    std::optional<std::string> next();
    /// Moves past the next line equal to `marker` exactly, or to the end; never goes back.
    void searchMarker(std::string_view marker);

private:
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
};

/// A number line as the program reads it: blanks, up to 32 characters up to the next blank,
/// the rest ignored. Empty for a line that holds no whole number in the 32-bit range.
std::optional<int> parseNumberLine(std::string_view line);

} // namespace fenra
