/*
 * Edits day lines as plain text: the entries after the first colon are split at commas, and the
 * remaining pieces are joined again. Appending does not check what kind of line it gets, so
 * callers ask isDayLineOf first.
 */
#include "data/day_line_edit.h"

#include "core/conversion.h"
#include "data/database.h"

#include <vector>

namespace fenra {

namespace {

std::vector<std::string_view> piecesOf(std::string_view entries) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t comma = entries.find(',');
        // The last piece is stored even when empty, so the result has at least one piece; an empty
        // entries text gives exactly one empty piece.
        pieces.push_back(entries.substr(0, comma));
        if (comma == std::string_view::npos) {
            return pieces;
        }
        entries.remove_prefix(comma + 1);
    }
}

} // namespace

std::string appendEntry(std::string_view line, std::string_view name, std::string_view year) {
    std::string result(line);
    appendEntryTo(result, name, year);
    return result;
}

void appendEntryTo(std::string& line, std::string_view name, std::string_view year) {
    // "Januari,  1:" has no entries and takes the first one right after the colon, without a
    // comma.
    if (!entriesTextOf(line).empty()) {
        line += ',';
    }
    line.append(name).append(" (").append(year).append(")");
}

std::string removeEntry(std::string_view line, std::string_view listText) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return std::string(line);
    }
    std::vector<std::string_view> pieces = piecesOf(line.substr(colon + 1));
    std::size_t found = 0;
    // The blank before the parenthesis counts: "Tobrin (1975)" is found by "Tobrin " but not by
    // "Tobrin".
    while (found < pieces.size() && listTextOf(pieces[found]) != listText) {
        ++found;
    }
    if (found == pieces.size()) {
        return std::string(line);
    }
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(found));
    std::string result(line.substr(0, colon + 1));
    // Commas are put back only between pieces, so taking B from "A (1),B (2),C (3)" gives "A (1),C
    // (3)", and removing a sole entry leaves the line ending at its colon.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            result += ',';
        }
        result += pieces[i];
    }
    return result;
}

bool isDayLineOf(std::string_view line, std::string_view month, int day) {
    const std::size_t comma = line.find(',');
    const std::size_t colon = line.find(':');
    // A colon before the comma means the comma belongs to the entries; without this test the
    // unsigned length below would wrap around.
    if (comma == std::string_view::npos || colon == std::string_view::npos || colon < comma ||
        line.substr(0, comma) != month) {
        return false;
    }
    // The number text keeps its blanks, "  1" for "Januari,  1:", so the conversion has to accept
    // leading blanks.
    const auto number = tryStrToInt(line.substr(comma + 1, colon - comma - 1));
    return number && *number == day;
}

} // namespace fenra
