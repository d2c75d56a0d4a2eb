// The current local date and time, which tests can set.
#pragma once

#include <optional>

namespace fenra {

struct LocalDateTime {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 0; // 0 Sunday to 6 Saturday
};

/// Whether two moments fall on one calendar day.
inline bool sameDay(const LocalDateTime& a, const LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

/// The machine's local time, or the fixed time a test set.
LocalDateTime currentDateTime();

/// Fixes the clock for tests; std::nullopt gives the real clock back.
void setClockForTests(std::optional<LocalDateTime> fixed);

} // namespace fenra
