// Settings under which the window shows every line and list, in one font and size.
#pragma once

#include "data/settings.h"

namespace fenra::test {

inline Settings EverythingShown() {
    Settings settings;
    settings.ShowMenu = true;
    settings.ShowDate = true;
    settings.ShowCounter = true;
    settings.ShowMoon = true;
    settings.ShowBirthdays = true;
    settings.CounterDate = "01-01-2000";
    settings.CounterTitle = "the year 2000";
    settings.LookForward = 9;
    settings.LookBack = 1;
    settings.FontNames.fill("Courier New");
    settings.FontSizes.fill(10);
    return settings;
}

} // namespace fenra::test
