#include "data/database_rewrite.h"

#include "data/database.h"
#include "data/day_line_edit.h"
#include "core/text_reader.h"
#include "core/text_writer.h"

namespace fenra {

void RewriteDatabase(const std::string& path,
                     const std::function<std::string(std::string_view line)>& edit) {
    TextReader source(path);
    ReplacingTextWriter copy(path, DatabaseScratchFile);
    std::string line;
    for (std::size_t number = 0; !source.eof(); ++number) {
        source.readLine(line);
        // The header is not a day line; its third line even holds a colon.
        const std::string copied = number < DatabaseHeaderLines ? line : edit(line);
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

void AddBirthday(const std::string& path, std::string_view month, int day, std::string_view name,
                 std::string_view year) {
    RewriteDatabase(path, [&](std::string_view line) {
        return IsDayLineOf(line, month, day) ? AppendEntry(line, name, year) : std::string(line);
    });
}

void RemoveBirthday(const std::string& path, std::string_view listText) {
    RewriteDatabase(path, [&](std::string_view line) { return RemoveEntry(line, listText); });
}

void ChangeBirthday(const std::string& path, std::string_view listText, std::string_view month,
                    int day, std::string_view name, std::string_view year) {
    RewriteDatabase(path, [&](std::string_view line) {
        const std::string removed = RemoveEntry(line, listText);
        return IsDayLineOf(removed, month, day) ? AppendEntry(removed, name, year) : removed;
    });
}

} // namespace fenra
