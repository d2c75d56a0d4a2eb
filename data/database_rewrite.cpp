/*
 * Makes each change as a full copy of the database in which a callback returns the new text of
 * every line after the header. Adding, removing and changing a birthday differ only in that
 * callback, which is put together from the day line functions.
 */
#include "data/database_rewrite.h"

#include "core/text_reader.h"
#include "core/text_writer.h"
#include "data/database.h"
#include "data/day_line_edit.h"

namespace fenra {

void rewriteDatabase(const std::string& path,
                     const std::function<std::string(std::string_view line)>& edit) {
    TextReader source(path);
    ReplacingTextWriter copy(path, DatabaseScratchFile);
    std::string line;
    for (std::size_t number = 0; !source.eof(); ++number) {
        source.readLine(line);
        // The header is not a day line; its third line even holds a colon.
        const std::string copied = number < DatabaseHeaderLines ? line : edit(line);
        // The line that runs up to the mark gets no line end, because the bytes copied after the
        // loop follow it directly.
        if (source.lineEndedAtMark()) {
            copy.write(copied);
        } else {
            copy.writeLine(copied);
        }
    }
    // The scan ends at a code 26, but what follows it is still the user's.
    source.readRestAfterMark([&](std::string_view bytes) { copy.write(bytes); });
    copy.commit();
}

void addBirthday(const std::string& path, std::string_view month, int day, std::string_view name,
                 std::string_view year) {
    rewriteDatabase(path, [&](std::string_view line) {
        return isDayLineOf(line, month, day) ? appendEntry(line, name, year) : std::string(line);
    });
}

void removeBirthday(const std::string& path, std::string_view listText) {
    rewriteDatabase(path, [&](std::string_view line) { return removeEntry(line, listText); });
}

void changeBirthday(const std::string& path, std::string_view listText, std::string_view month,
                    int day, std::string_view name, std::string_view year) {
    rewriteDatabase(path, [&](std::string_view line) {
        // Removing comes first: if only the date changes, the new entry has the same list text as
        // the old one, and on the new date's line the reverse order would delete what was just
        // added.
        const std::string removed = removeEntry(line, listText);
        return isDayLineOf(removed, month, day) ? appendEntry(removed, name, year) : removed;
    });
}

} // namespace fenra
