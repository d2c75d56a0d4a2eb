// Any bytes as fenra.ini: read (upgrading what lacks the version header) over the values of a
// first start, as the program does, the countdown line of what was read, then written and read
// back, which must give the same settings.
#include "core/errors.h"
#include "data/countdown.h"
#include "data/settings_file.h"
#include "tests/fuzz/private_folder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

/// What a value keeps when the file cannot give it: fonts as a first start sets them.
fenra::Settings firstStartValues() {
    fenra::Settings settings;
    for (int target = 0; target < fenra::DisplayTargetCount; ++target) {
        settings.fontNames[target] = "Courier New";
        settings.fontSizes[target] = 10;
    }
    return settings;
}

fenra::Settings readSettings(fenra::WindowPlace& place) {
    fenra::Settings settings = firstStartValues();
    fenra::readSettingsFile(fenra::SettingsFile, fenra::SettingsScratchFile, settings,
                            {[&place](const fenra::WindowPlace& at) { place = at; }, [] {},
                             [&settings] { fenra::correctFontSizes(settings.fontSizes); }});
    return settings;
}

/// The settings as a write gives them back: a code 26 is an ordinary character in a line read,
/// but is written as a blank, since it would end the file for Fenra for Windows.
fenra::Settings asWritten(fenra::Settings settings) {
    for (std::string* text :
         {&settings.countdownDate, &settings.countdownTitle, &settings.soundFile}) {
        std::replace(text->begin(), text->end(), '\x1a', ' ');
    }
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fenra::fuzz::enterPrivateFolder();
    fenra::fuzz::writeInput(fenra::SettingsFile, data, size);
    fenra::WindowPlace place;
    fenra::Settings read;
    try {
        read = readSettings(place);
    } catch (const fenra::IoError&) {
        return 0; // Invalid numeric input is an expected answer to bad bytes.
    }
    try {
        (void)fenra::counterLineText(read.countdownDate, read.countdownTitle, 30000);
    } catch (const fenra::NumberFormatError&) {
        // A countdown date that is no date is reported, not a crash.
    }
    // Texts read from lines hold no line end, so they survive a write but for a code 26.
    fenra::writeSettingsFile(fenra::SettingsFile, fenra::SettingsScratchFile, read, place);
    fenra::WindowPlace again;
    if (!(readSettings(again) == asWritten(read)) || !(again == place)) {
        std::abort();
    }
    return 0;
}
