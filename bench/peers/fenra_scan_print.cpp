// Runs the real near-birthday scan on ./fenra.fdb for today and prints what the window would
// list, so that it can be timed against other reminder programs on the same birthdays.
#include "core/clock.h"
#include "core/errors.h"
#include "core/locale_names.h"
#include "data/birthday_scan.h"

#include <cstdio>

int main() {
    fenra::ScanSettings settings;
    settings.lookBack = 1;
    settings.lookForward = 9;
    settings.showAge = true;
    settings.countdownDate = "01-01-2000";
    settings.countdownTitle = "the year 2000";
    fenra::ScanResult result;
    try {
        fenra::scanBirthdays("fenra.fdb", fenra::currentDateTime(), fenra::userLocaleNames(),
                             settings, true, result);
    } catch (const fenra::FenraError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    for (const auto& list : result.listLines) {
        for (const std::string& line : list) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
        }
    }
    return 0;
}
