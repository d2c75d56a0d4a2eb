// The start-up's scan of fenra.fdb, read on a thread of its own while the window loads its
// fonts: at a million birthdays the two take about as long.
#pragma once

#include "core/clock.h"
#include "core/date_format.h"
#include "data/birthday_scan.h"

#include <exception>
#include <future>
#include <optional>
#include <span>
#include <string>

namespace fenra {

/// What one scan reads besides the database and the address books.
struct ScanInput {
    LocalDateTime now;
    LocaleNames localeNames;
    ScanSettings settings;
    bool turningAllowed = false;
};

/// A scan's result, filled as far as it came, and the error that stopped it.
struct ScanOutcome {
    ScanResult result;
    std::exception_ptr error;
};

ScanOutcome runScan(const std::string& databasePath, std::span<const AddressBookPerson> people,
                    const ScanInput& input);

class EarlyScan final {
public:
    /// Scans the database without address books, beside the caller.
    void start(const std::string& databasePath, const ScanInput& input);
    /// The started scan's outcome if it read what `input` asks for, on the same day; nothing
    /// otherwise, and nothing a second time.
    std::optional<ScanOutcome> take(const ScanInput& input);
    /// Drops the outcome not taken, once the scan has ended.
    void forget() { m_outcome = {}; }

private:
    ScanInput m_input;
    std::future<ScanOutcome> m_outcome;
};

} // namespace fenra
