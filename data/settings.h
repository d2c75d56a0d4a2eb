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
    bool ShowMenu = false;
    bool ShowCounter = false;
    bool ShowDate = false;
    bool ShowMoon = false;
    bool ShowBirthdays = false;
    bool ShowAge = false;
    std::string CounterDate;
    bool CounterDateOn = false;
    std::string CounterTitle;
    bool InTrayBar = false;
    bool HideBirthdays = false;
    int TraySeconds = 0;
    int FlagDays = 0;
    bool DateShort = false;
    bool MoonShort = false;
    // Seven slots as the file layout has them; slot 6 is never used.
    std::array<std::string, 7> FontNames{};
    std::array<std::uint8_t, 7> FontStyles{};
    std::array<int, 7> FontSizes{};
    std::array<std::int32_t, 7> FontColors{};
    int LookForward = 0;
    int LookBack = 0;
    bool PlaySound = false;
    std::string SoundFile;

    bool operator==(const Settings&) const = default;
};

} // namespace fenra
