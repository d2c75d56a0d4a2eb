// Any bytes as fenra.fdb, read and rewritten the way the Edit and Search dialogs do.
#include "core/errors.h"
#include "data/birthday_lookup.h"
#include "data/birthday_search.h"
#include "data/database_rewrite.h"
#include "tests/fuzz/private_folder.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Runs the name search with its flag off and on, then the date search. Each hit also goes through
// hitLine, so that odd entries are tried there too.
void searchAll(const std::string& name, const std::string& day, const std::string& month) {
    const auto collect = [](std::string_view m, std::string_view d, std::string_view text) {
        (void)fenra::hitLine(m, d, text);
    };
    fenra::searchByName("fenra.fdb", name, false, collect);
    fenra::searchByName("fenra.fdb", name, true, collect);
    fenra::searchByDate("fenra.fdb", day, month, collect);
}

// The lookups come before the rewrites so that they read the fuzzed bytes as they came; the add,
// change and remove then each work on the file that the step before left.
void editAll(const std::string& name, int day, const std::string& month) {
    fenra::forEachListText("fenra.fdb", [](std::string_view) {});
    (void)fenra::nameExists("fenra.fdb", name);
    (void)fenra::findBirthday("fenra.fdb", name + " ");
    (void)fenra::hasDayLine("fenra.fdb", month, day);
    fenra::addBirthday("fenra.fdb", month, day, name, "1975");
    fenra::changeBirthday("fenra.fdb", name + " ", month, day, name, "");
    fenra::removeBirthday("fenra.fdb", name + " ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fenra::fuzz::enterPrivateFolder();
    FuzzedDataProvider input(data, size);
    const std::string name = input.ConsumeRandomLengthString(16);
    const std::string month = input.ConsumeRandomLengthString(12);
    // The range goes past both ends of a month, so that -1, 0 and 32 are tried as well as real
    // days.
    const int day = input.ConsumeIntegralInRange(-1, 32);
    // Drawn last because it takes all the bytes that are left.
    const std::string database = input.ConsumeRemainingBytesAsString();
    fenra::fuzz::writeInput("fenra.fdb", reinterpret_cast<const std::uint8_t*>(database.data()),
                            database.size());
    try {
        // An I/O error in the searches skips editAll too, as both share this try block.
        searchAll(name, std::to_string(day), month);
        editAll(name, day, month);
    } catch (const fenra::IoError&) {
        // A file without a header ends the read with an I/O error, as for the user.
    }
    return 0;
}
