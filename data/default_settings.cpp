/*
 * Fills in the starting values of the display switches, the countdown and the two look values,
 * leaving other fields untouched.
 */
#include "data/default_settings.h"

#include "data/settings.h"

namespace fenra {

void applyDefaultSettings(Settings& settings) {
    settings.showMenuBar = true;
    settings.showCountdown = false;
    // Must keep the "dd-mm-yyyy" layout, because the date is read by character position.
    settings.countdownDate = "01-01-2000";
    settings.countdownTitle = "the year 2000";
    settings.showMoon = true;
    settings.showDate = true;
    settings.hideToTrayAtStart = false;
    settings.showBirthdays = true;
    settings.shortMoon = false;
    settings.shortDate = false;
    settings.showTrayIcon = true;
    settings.lookForward = 9;
    settings.lookBack = 1;
}

} // namespace fenra
