/*
 * Runs a scan on a second thread and hands its outcome over at most once. The input given at the
 * start is kept, so that a later request can be compared with it and refused when it asks for
 * something else.
 */
#include "gui/early_scan.h"

namespace fenra {

namespace {

bool readsAlike(const ScanInput& a, const ScanInput& b) {
    return sameDay(a.now, b.now) && a.localeNames == b.localeNames && a.settings == b.settings &&
           a.turningAllowed == b.turningAllowed;
}

} // namespace

ScanOutcome runScan(const std::string& databasePath, std::span<const AddressBookPerson> people,
                    const ScanInput& input) {
    ScanOutcome outcome;
    try {
        // The result is filled in place, so what was read before an exception survives next to the
        // error.
        scanBirthdays(databasePath, people, input.now, input.localeNames, input.settings,
                      input.turningAllowed, outcome.result);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    return outcome;
}

void EarlyScan::start(const std::string& databasePath, const ScanInput& input) {
    m_input = input;
    // The lambda copies path and input, as the caller's own may be gone while the thread runs.
    m_outcome = std::async(std::launch::async,
                           [databasePath, input] { return runScan(databasePath, {}, input); });
}

std::optional<ScanOutcome> EarlyScan::take(const ScanInput& input) {
    if (!m_outcome.valid()) {
        return std::nullopt;
    }
    // Waits for the scan to end and leaves the future invalid, even if the outcome is then
    // refused.
    ScanOutcome outcome = m_outcome.get();
    if (!readsAlike(m_input, input)) {
        return std::nullopt;
    }
    return outcome;
}

} // namespace fenra
