// The fixed lines of fenra.ini and the primitives both its reader and its upgrade use.
#pragma once

#include "core/text_reader.h"

#include <array>
#include <string_view>

namespace fenra {

/// Lines 2 to 4 of the file, after the version header.
extern const std::array<const char*, 3> SettingsCommentLines;

namespace marker {
inline constexpr const char* Window = "*window position and size*";
inline constexpr const char* Menu = "*menu visible*";
inline constexpr const char* Shown = "*counter/date/moon/birthdays/age*";
inline constexpr const char* Counter = "*counter settings*";
inline constexpr const char* Tray = "*traybar/hide birthdays/seconds/days*";
inline constexpr const char* Short = "*date short/moon short*";
inline constexpr const char* Styles = "*Styles*";
inline constexpr const char* Sizes = "*Sizes*";
inline constexpr const char* Colors = "*Colors*";
inline constexpr const char* lookForward = "*Look Forward*";
inline constexpr const char* lookBack = "*Look Back*";
inline constexpr const char* Sound = "*Sound*";
// Sections of the older layout.
inline constexpr const char* OldShown = "*toolwin/toolbar/date/moon/birthdays*";
inline constexpr const char* OldTray = "*traybar/hide birthdays/seconds*";
inline constexpr const char* OldColors = "*Foreground colors*";
} // namespace marker

inline constexpr const char* CounterDateOnLine = "Turn on counterdate: yes";
inline constexpr const char* CounterDateOffLine = "Turn on counterdate: no";

/// Reads lines until one equals `marker` exactly or the file ends; never goes back.
void searchMarker(TextReader& reader, std::string_view marker);

} // namespace fenra
