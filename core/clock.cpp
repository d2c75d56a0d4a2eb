/*
 * Gives the system clock's local time unless a fixed time is set, which then answers each call
 * until it is replaced or cleared.
 */
#include "core/clock.h"

#include <ctime>

namespace fenra {

namespace {
std::optional<LocalDateTime> fixedTime;
}

LocalDateTime currentDateTime() {
    if (fixedTime) {
        return *fixedTime;
    }
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     local.tm_wday};
}

void setClockForTests(std::optional<LocalDateTime> fixed) {
    fixedTime = fixed;
}

} // namespace fenra
