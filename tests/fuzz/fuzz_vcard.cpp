// Any bytes as an address book: read, imported into the default database, and reported with no
// control character left in the report.
#include "data/birthday_lookup.h"
#include "data/database.h"
#include "exchange/birthday_import.h"
#include "exchange/import_report.h"
#include "exchange/vcard_reader.h"
#include "exchange/visible_text.h"
#include "tests/fuzz/private_folder.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fenra::fuzz::enterPrivateFolder();
    const fenra::CardFile cards =
        fenra::parseCards(std::string_view(reinterpret_cast<const char*>(data), size));
    fenra::writeDefaultDatabase(fenra::DatabaseFile);
    // A report line reaches a terminal: no control character may stay in it.
    for (const std::string& line :
         fenra::reportLines(fenra::importBirthdays(fenra::DatabaseFile, cards, 2026), 10)) {
        if (line != fenra::visibleControls(line)) {
            std::abort();
        }
    }
    // No name may break a day line apart: the file keeps its 382 lines.
    std::size_t lines = fenra::DatabaseHeaderLines;
    fenra::forEachDatabaseLine(fenra::DatabaseFile, [&](std::string_view) {
        ++lines;
        return true;
    });
    if (lines != 382) {
        std::abort();
    }
    return 0;
}
