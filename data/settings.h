// The user's settings: one program-wide value, read from and saved to fenra.ini by the main window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace fenra {

/// Display targets, the index into the four font arrays.
enum DisplayTarget : int {
    DateLine = 0,
    CounterLine = 1,
    MoonLine = 2,
    PastList = 3,
    TodayList = 4,
    ComingList = 5,
    DisplayTargetCount = 6
};

/// Texts are Windows-1252, as in the file.
struct Settings {
    bool showMenuBar = false;
    bool showCountdown = false;
    bool showDate = false;
    bool showMoon = false;
    bool showBirthdays = false;
    bool showAge = false;
    std::string countdownDate;
    bool countdownDateOn = false;
    std::string countdownTitle;
    bool showTrayIcon = false;
    bool hideToTrayAtStart = false;
    int trayAfterSeconds = 0;
    int flagDaysBefore = 0;
    bool shortDate = false;
    bool shortMoon = false;
    // Seven slots as the file layout has them; slot 6 is never used.
    std::array<std::string, 7> fontNames{};
    std::array<std::uint8_t, 7> fontStyles{};
    std::array<int, 7> fontSizes{};
    std::array<std::int32_t, 7> fontColors{};
    int lookForward = 0;
    int lookBack = 0;
    bool playSound = false;
    std::string soundFile;

    bool operator==(const Settings&) const = default;
};

} // namespace fenra
