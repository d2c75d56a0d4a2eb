// Any bytes as fenra.fdb, scanned for near birthdays on a fuzzed day with fuzzed settings.
#include "core/errors.h"
#include "data/birthday_scan.h"
#include "tests/fuzz/private_folder.h"
#include "tests/support/english_names.h"

#include <fuzzer/FuzzedDataProvider.h>

// Draws the date, the settings and the database from one input and runs a single scan. The result
// is not examined: a failure shows as a crash, a sanitizer report or an exception other than a
// FenraError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fenra::fuzz::enterPrivateFolder();
    FuzzedDataProvider input(data, size);
    fenra::LocalDateTime today;
    today.year = input.ConsumeIntegralInRange(1900, 2200);
    today.month = input.ConsumeIntegralInRange(1, 12);
    // Stops at 28 so that the day exists in each month, February included, whatever the year.
    today.day = input.ConsumeIntegralInRange(1, 28);
    // Drawn apart from the date, so the weekday need not match it.
    today.dayOfWeek = input.ConsumeIntegralInRange(0, 6);
    fenra::ScanSettings settings;
    settings.lookBack = input.ConsumeIntegralInRange(0, 99);
    settings.lookForward = input.ConsumeIntegralInRange(0, 99);
    settings.flagDaysBefore = input.ConsumeIntegralInRange(0, 99);
    settings.showAge = input.ConsumeBool();
    settings.shortDate = input.ConsumeBool();
    settings.shortMoon = input.ConsumeBool();
    settings.countdownDateOn = input.ConsumeBool();
    // Free text rather than a formatted date, so that malformed countdown dates reach the scan as
    // well.
    settings.countdownDate = input.ConsumeRandomLengthString(12);
    settings.countdownTitle = input.ConsumeRandomLengthString(12);
    const bool turningAllowed = input.ConsumeBool();
    const std::string database = input.ConsumeRemainingBytesAsString();
    fenra::fuzz::writeInput("fenra.fdb", reinterpret_cast<const std::uint8_t*>(database.data()),
                            database.size());
    fenra::ScanResult result;
    try {
        fenra::scanBirthdays("fenra.fdb", today, fenra::test::EnglishNames, settings,
                             turningAllowed, result);
    } catch (const fenra::FenraError&) {
        // A day field that is no number is reported to the user as a conversion error.
    }
    return 0;
}
