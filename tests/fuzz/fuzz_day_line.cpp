// Takes any line apart as the database readers do.
#include "core/conversion.h"
#include "data/database.h"

#include <string_view>

// Treats the whole input as one line, even with line breaks or NUL bytes in it. The results are
// dropped, since only a crash or a sanitizer report counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    (void)fenra::monthTextOf(line);
    (void)fenra::tryStrToInt(fenra::dayTextOf(line));
    fenra::forEachEntry(fenra::entriesTextOf(line),
                        [](std::string_view entry) { (void)fenra::listTextOf(entry); });
    return 0;
}
