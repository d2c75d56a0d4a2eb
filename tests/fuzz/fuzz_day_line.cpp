// Takes any line apart as the database readers do.
#include "data/database.h"
#include "core/conversion.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    (void)fenra::MonthTextOf(line);
    (void)fenra::TryStrToInt(fenra::DayTextOf(line));
    fenra::ForEachEntry(fenra::EntriesTextOf(line),
                        [](std::string_view entry) { (void)fenra::ListTextOf(entry); });
    return 0;
}
