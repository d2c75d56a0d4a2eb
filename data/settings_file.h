// fenra.ini, layout 2.1: 69 lines written whole; reading with the older layout's upgrade.
#pragma once

#include "data/settings.h"

#include <array>
#include <functional>
#include <string>

namespace fenra {

inline constexpr const char* SettingsFile = "fenra.ini";
inline constexpr const char* SettingsScratchFile = "fenra.new";
inline constexpr const char* SettingsVersionHeader = "!inifile version 2.1";

/// The main window's outer left, top, width and height as the file stores them.
struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlace&) const = default;
};

/// What reading does on its way besides filling the settings, each at its place in the file.
struct SettingsReadSteps {
    /// Right after the four numbers of the window section.
    std::function<void(const WindowPlace&)> placeWindow;
    /// Right after the tray section.
    std::function<void()> afterTraySection;
    /// Right after the six sizes.
    std::function<void()> afterSizes;
};

/// Reads the file into `settings` step by step. Each value has its own line after its section's
/// marker: a line that holds no number keeps the value it had, the others are read all the same,
/// and then IoError("Invalid numeric input") is thrown once. A file without the version header
/// is first upgraded through `scratch`. Where the file ends (a missing section included),
/// reading stops quietly and what was not read keeps its value.
void readSettingsFile(const std::string& path, const std::string& scratch, Settings& settings,
                      const SettingsReadSteps& steps);

/// Replaces the file with the 69 lines of the layout, through `scratch`: a failure leaves the
/// previous file whole. A line end or end-of-file character in a text is written as a blank,
/// so that the file keeps its layout.
void writeSettingsFile(const std::string& path, const std::string& scratch,
                       const Settings& settings, const WindowPlace& place);

/// Turns a file of the older layout into layout 2.1, through `scratch`, copying the values as
/// text; the file is replaced in one step.
void upgradeSettingsFile(const std::string& path, const std::string& scratch);

/// 8, 10, 12 and 14 stay; below 8 gives 8, above 14 gives 14, 9, 11 and 13 the next size up.
/// Only the six used slots are looked at. True when any size was corrected.
bool correctFontSizes(std::array<int, 7>& sizes);

} // namespace fenra
