/*
 * Builds new settings on every call, so a caller can change its own without affecting another
 * benchmark.
 */
#include "bench/scan_window.h"

namespace fenra::bench {

ScanSettings defaultWindow() {
    ScanSettings settings;
    settings.lookBack = 1;
    settings.lookForward = 9;
    settings.showAge = true;
    settings.countdownDate = "01-01-2000";
    settings.countdownTitle = "the year 2000";
    return settings;
}

} // namespace fenra::bench
