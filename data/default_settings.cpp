#include "data/default_settings.h"

#include "data/settings.h"

namespace fenra {

void applyDefaultSettings(Settings& settings) {
    settings.ShowMenu = true;
    settings.ShowCounter = false;
    settings.CounterDate = "01-01-2000";
    settings.CounterTitle = "the year 2000";
    settings.ShowMoon = true;
    settings.ShowDate = true;
    settings.HideBirthdays = false;
    settings.ShowBirthdays = true;
    settings.MoonShort = false;
    settings.DateShort = false;
    settings.InTrayBar = true;
    settings.LookForward = 9;
    settings.LookBack = 1;
}

} // namespace fenra
