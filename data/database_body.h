// Reading fenra.fdb past its header: its day lines and month-end lines, each day line's head
// (up to its first colon) first, its entries only when asked for.
#pragma once

#include "core/text_reader.h"

#include <optional>
#include <string>
#include <string_view>

namespace fenra {

/// The lines after the header of one open database. The header ends with its first line that
/// begins with a form feed; a header that lost that line ends before the first day line, so
/// that the first month-end line is not taken for it.
class DatabaseBody final {
public:
    explicit DatabaseBody(const std::string& path);

    /// The next line up to its first colon, or all of it when it has none; false at the end.
    /// The rest of a line not asked for is passed over unread.
    bool nextHead(std::string& line);
    /// Makes `line`, the head the last nextHead gave, the whole line.
    void readRest(std::string& line);

private:
    TextReader m_reader;
    std::string m_pending;
    bool m_hasPending = false;
    bool m_restToCome = false;
};

/// Whether the day field lies wholly in the line's head up to its first colon: it does for
/// every line of the file's own layout ("Januari,  1:").
bool dayFieldInHead(std::string_view head);

/// The day field: after the first comma and the one character behind it, up to the first
/// colon, one leading blank removed. Nothing for a line without comma or colon.
std::optional<std::string_view> dayFieldOf(std::string_view line);

} // namespace fenra
