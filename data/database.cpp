/*
 * Writes the default database and cuts day lines into month, day and entries. The month, day and
 * entries functions return views into the line they are given, so that line must outlive the
 * result; listTextOf returns a string of its own.
 */
#include "data/database.h"

#include "core/file_system.h"
#include "core/text_writer.h"

namespace fenra {

const std::array<const char*, 12> FileMonthNames = {
    "Januari", "Februari", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// These add up to 366 day lines; with 12 month-end lines and 4 header lines the default file has
// 382.
const std::array<int, 12> FileMonthDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string emptyDayLine(int month, int day) {
    std::string line = FileMonthNames[static_cast<std::size_t>(month - 1)];
    // The second blank keeps the colon in one column for all days of a month; dayTextOf takes it
    // off again.
    line += day < 10 ? ",  " : ", ";
    line += std::to_string(day);
    line += ':';
    return line;
}

void writeDefaultDatabase(const std::string& path) {
    ReplacingTextWriter file(path, DatabaseScratchFile);
    file.writeLine("!This file is automaticaly generated.");
    file.writeLine("!You can add birthdays by editting too though.");
    file.writeLine("!Look at the rest to see how it works :-)");
    // DatabaseBody finds the end of the header by the form feed that starts this line.
    file.writeLine("\f <-- Don`t remove those please");
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= FileMonthDays[static_cast<std::size_t>(month - 1)]; ++day) {
            std::string line = emptyDayLine(month, day);
            if (month == 12 && day == 2) {
                line += "Tobrin (1975)";
            }
            file.writeLine(line);
        }
        file.writeLine("\f");
    }
    // Until this call the text is only in the scratch file, so an exception in the loops leaves
    // the old database as it was.
    file.commit();
}

void ensureDatabase(const std::string& path) {
    if (!fileExists(path) || fileIsEmpty(path)) {
        writeDefaultDatabase(path);
    }
}

std::string_view monthTextOf(std::string_view line) {
    return line.substr(0, line.find(','));
}

std::string_view dayTextOf(std::string_view line) {
    const std::size_t colon = line.find(':');
    // Only the text before the colon is searched, so a ", " among the entries is not taken for the
    // separator.
    const std::size_t separator = line.substr(0, colon).find(", ");
    if (colon == std::string_view::npos || separator == std::string_view::npos) {
        return {};
    }
    std::string_view day = line.substr(separator + 2, colon - separator - 2);
    // In "Januari,  1:" the text after the separator is " 1", which becomes "1"; "10" has no blank
    // to lose.
    if (!day.empty() && day.front() == ' ') {
        day.remove_prefix(1);
    }
    return day;
}

std::string_view entriesTextOf(std::string_view line) {
    const std::size_t colon = line.find(':');
    return colon == std::string_view::npos ? line : line.substr(colon + 1);
}

std::string listTextOf(std::string_view entry) {
    std::string text(entry);
    const std::size_t open = text.find('(');
    if (open == std::string::npos) {
        return text;
    }
    // Searching from the opening parenthesis on passes over a stray ")" before it.
    const std::size_t close = text.find(')', open);
    if (close == std::string::npos) {
        return text;
    }
    text.erase(open, close - open + 1);
    return text;
}

} // namespace fenra
