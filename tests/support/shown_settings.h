// Settings under which the window shows every line and list, in one font and size.
#pragma once

#include "data/settings.h"

namespace fenra::test {

inline Settings everythingShown() {
    Settings settings;
    settings.showMenuBar = true;
    settings.showDate = true;
    settings.showCountdown = true;
    settings.showMoon = true;
    settings.showBirthdays = true;
    settings.countdownDate = "01-01-2000";
    settings.countdownTitle = "the year 2000";
    settings.lookForward = 9;
    settings.lookBack = 1;
    settings.fontNames.fill("Courier New");
    settings.fontSizes.fill(10);
    return settings;
}

} // namespace fenra::test
