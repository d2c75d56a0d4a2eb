// The layout of fenra.fdb: writing the default database and taking day lines apart.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace fenra {

inline constexpr const char* DatabaseFile = "fenra.fdb";
inline constexpr const char* DatabaseScratchFile = "temp.fdb";
inline constexpr std::size_t DatabaseHeaderLines = 4;
inline constexpr char FormFeed = '\f';

/// The month names as the file spells them, January first.
extern const std::array<const char*, 12> FileMonthNames;
/// Day lines per month in the file (February always 29).
extern const std::array<int, 12> FileMonthDays;

/// Creates (or replaces) the database with the default contents: 382 lines, in one step, so
/// that a failure leaves no part of a file.
void writeDefaultDatabase(const std::string& path);

/// Writes the default database where there is none, or only an empty file: an empty one holds
/// nothing to lose, and one cut short by a full disk would stay empty.
void ensureDatabase(const std::string& path);

/// "Januari,  1:", "Januari, 10:": the empty day line of a date.
std::string emptyDayLine(int month, int day);

/// The text before the first comma (the whole line when there is none).
std::string_view monthTextOf(std::string_view line);

/// The day part: the text after ", " up to the first ":", one leading blank removed.
/// Empty when the line has no ", " before a ":".
std::string_view dayTextOf(std::string_view line);

/// The entries text: everything after the first colon; the whole line when there is none.
std::string_view entriesTextOf(std::string_view line);

/// Calls visit(entry) for each entry of an entries text, split at commas; a last piece that is
/// empty or a lone form feed is left out.
template <typename Visit> void forEachEntry(std::string_view entries, Visit&& visit) {
    for (;;) {
        const std::size_t comma = entries.find(',');
        const std::string_view piece = entries.substr(0, comma);
        if (comma == std::string_view::npos) {
            if (!piece.empty() && piece != std::string_view(&FormFeed, 1)) {
                visit(piece);
            }
            return;
        }
        visit(piece);
        entries.remove_prefix(comma + 1);
    }
}

/// The list text of an entry: the entry without its first parenthesised part
/// ("Tobrin (1975)" gives "Tobrin ").
std::string listTextOf(std::string_view entry);

} // namespace fenra
