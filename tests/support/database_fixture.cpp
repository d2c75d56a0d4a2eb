/*
 * Builds a test's database by writing the default one, swapping day lines in memory and writing
 * the whole back, and looks a day line up again. The file name is bare, so a test must have
 * entered its temporary folder first.
 */
#include "tests/support/database_fixture.h"

#include "data/database.h"
#include "tests/support/temp_folder.h"

namespace fenra::test {

namespace {

// A line without a colon gives an empty text, as npos + 1 wraps to 0.
std::string dateOf(const std::string& line) {
    return line.substr(0, line.find(':') + 1);
}

} // namespace

void writeDatabaseWith(const std::vector<std::string>& dayLines) {
    writeDefaultDatabase(DatabaseFile);
    std::vector<std::string> lines = readCrLfLines(DatabaseFile);
    for (const std::string& dayLine : dayLines) {
        for (std::string& line : lines) {
            if (dateOf(line) == dateOf(dayLine)) {
                line = dayLine;
            }
        }
    }
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    writeBytes(DatabaseFile, bytes);
}

std::string dayLineOf(const std::string& date) {
    for (const std::string& line : readCrLfLines(DatabaseFile)) {
        if (line.starts_with(date + ":")) {
            return line;
        }
    }
    return "<no line for " + date + ">";
}

} // namespace fenra::test
