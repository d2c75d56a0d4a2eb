#include "bench/scan_window.h"

namespace fenra::bench {

ScanSettings DefaultWindow() {
    ScanSettings settings;
    settings.LookBack = 1;
    settings.LookForward = 9;
    settings.ShowAge = true;
    settings.CounterDate = "01-01-2000";
    settings.CounterTitle = "the year 2000";
    return settings;
}

} // namespace fenra::bench
