/*
 * Reads the database as a stream of lines and answers questions about its entries.
 * forEachDatabaseLine skips the header and feeds the lines to a visitor, whose false result ends
 * the reading; the searches use that to stop after the line with the first match. No results are
 * kept, so each call reads the file again.
 */
#include "data/birthday_lookup.h"

#include "core/text_reader.h"
#include "data/database.h"
#include "data/day_line_edit.h"

namespace fenra {

namespace {

std::string yearOf(std::string_view entry) {
    const std::size_t open = entry.find('(');
    if (open == std::string_view::npos) {
        return {};
    }
    const std::size_t close = entry.find(')', open);
    // In Anna (1980) open is 5 and close is 10, so 4 characters are taken; with no closing bracket
    // the whole rest is.
    return std::string(entry.substr(
        open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

} // namespace

void forEachDatabaseLine(const std::string& path,
                         const std::function<bool(std::string_view line)>& visit) {
    TextReader file(path);
    for (std::size_t i = 0; i < DatabaseHeaderLines; ++i) {
        file.skipLine();
    }
    std::string line;
    while (!file.eof()) {
        // The buffer is reused, so a visitor may use its view of the line only during the call.
        file.readLine(line);
        if (!visit(line)) {
            return;
        }
    }
}

void forEachListText(const std::string& path,
                     const std::function<void(std::string_view listText)>& visit) {
    forEachDatabaseLine(path, [&](std::string_view line) {
        forEachEntry(entriesTextOf(line),
                     [&](std::string_view entry) { visit(listTextOf(entry)); });
        return true;
    });
}

bool nameExists(const std::string& path, std::string_view name) {
    bool found = false;
    forEachDatabaseLine(path, [&](std::string_view line) {
        forEachEntry(entriesTextOf(line), [&](std::string_view entry) {
            // Entries left on the line are still visited, so an earlier hit must be kept. Only the
            // entry is trimmed: a name passed with a trailing blank never matches.
            found = found || withoutTrailingBlanks(listTextOf(entry)) == name;
        });
        return !found;
    });
    return found;
}

std::optional<BirthdayDate> findBirthday(const std::string& path, std::string_view listText) {
    std::optional<BirthdayDate> birthday;
    forEachDatabaseLine(path, [&](std::string_view line) {
        forEachEntry(entriesTextOf(line), [&](std::string_view entry) {
            // Compared exactly, blanks included; the first match in the file wins.
            if (!birthday && listTextOf(entry) == listText) {
                birthday = BirthdayDate{std::string(monthTextOf(line)),
                                        std::string(dayTextOf(line)), yearOf(entry)};
            }
        });
        return !birthday;
    });
    return birthday;
}

bool hasDayLine(const std::string& path, std::string_view month, int day) {
    bool found = false;
    forEachDatabaseLine(path, [&](std::string_view line) {
        found = isDayLineOf(line, month, day);
        return !found;
    });
    return found;
}

} // namespace fenra
