#include "data/settings_file.h"

#include "core/text_writer.h"
#include "data/settings_layout.h"

#include <algorithm>
#include <string_view>

namespace fenra {

namespace {

constexpr int FileTargets = DisplayTargetCount;
constexpr const char* FontName = "Courier New";
constexpr std::array<const char*, 4> StyleWords = {"Regular", "Bold", "Italic", "Bold and Italic"};

/// Where the file ends before a value: that value and all later ones keep what they held, so a
/// file cut short costs only what it lost.
struct FileEnded {};

int readNumber(TextReader& reader) {
    const auto number = reader.tryReadNumber();
    if (!number) {
        throw FileEnded{};
    }
    return *number;
}

std::string readText(TextReader& reader) {
    if (reader.eof()) {
        throw FileEnded{};
    }
    return reader.readLine();
}

bool readFlag(TextReader& reader) {
    return readNumber(reader) == 1;
}

/// Leaves `style` as it was for a word that names no style.
void readStyle(TextReader& reader, std::uint8_t& style) {
    const std::string word = readText(reader);
    if (word == "Italic and Bold") {
        style = 3;
        return;
    }
    const auto found = std::find(StyleWords.begin(), StyleWords.end(), word);
    if (found != StyleWords.end()) {
        style = static_cast<std::uint8_t>(found - StyleWords.begin());
    }
}

void readPlace(TextReader& reader, const SettingsReadSteps& steps) {
    WindowPlace place;
    place.left = readNumber(reader);
    place.top = readNumber(reader);
    place.width = readNumber(reader);
    place.height = readNumber(reader);
    steps.placeWindow(place);
}

void readFonts(TextReader& reader, Settings& settings, const SettingsReadSteps& steps) {
    std::fill_n(settings.FontNames.begin(), FileTargets, FontName);
    searchMarker(reader, marker::Styles);
    for (int target = 0; target < FileTargets; ++target) {
        readStyle(reader, settings.FontStyles[target]);
    }
    searchMarker(reader, marker::Sizes);
    try {
        for (int target = 0; target < FileTargets; ++target) {
            settings.FontSizes[target] = readNumber(reader);
        }
    } catch (const FileEnded&) {
        // A size cut short ("1" of "10") is corrected like any other.
        steps.afterSizes();
        throw;
    }
    steps.afterSizes();
    searchMarker(reader, marker::Colors);
    for (int target = 0; target < FileTargets; ++target) {
        settings.FontColors[target] = readNumber(reader);
    }
}

void readValues(TextReader& reader, Settings& settings, const SettingsReadSteps& steps) {
    searchMarker(reader, marker::Window);
    readPlace(reader, steps);
    searchMarker(reader, marker::Menu);
    settings.ShowMenu = readFlag(reader);
    searchMarker(reader, marker::Shown);
    settings.ShowCounter = readFlag(reader);
    settings.ShowDate = readFlag(reader);
    settings.ShowMoon = readFlag(reader);
    settings.ShowBirthdays = readFlag(reader);
    settings.ShowAge = readFlag(reader);
    searchMarker(reader, marker::Counter);
    settings.CounterDate = readText(reader);
    settings.CounterDateOn = readText(reader) == CounterDateOnLine;
    settings.CounterTitle = readText(reader);
    searchMarker(reader, marker::Tray);
    settings.InTrayBar = readFlag(reader);
    settings.HideBirthdays = readFlag(reader);
    settings.TraySeconds = readNumber(reader);
    settings.FlagDays = readNumber(reader);
    steps.afterTraySection();
    searchMarker(reader, marker::Short);
    settings.DateShort = readFlag(reader);
    settings.MoonShort = readFlag(reader);
    readFonts(reader, settings, steps);
    searchMarker(reader, marker::LookForward);
    settings.LookForward = readNumber(reader);
    searchMarker(reader, marker::LookBack);
    settings.LookBack = readNumber(reader);
    searchMarker(reader, marker::Sound);
    settings.PlaySound = readText(reader) == "yes";
    settings.SoundFile = readText(reader);
}

bool hasVersionHeader(const std::string& path) {
    TextReader reader(path);
    return reader.readLine() == SettingsVersionHeader;
}

/// A text as one line of the layout: what would end the line or the file becomes a blank.
std::string asOneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n' || c == 26; }, ' ');
    return line;
}

void writeNumber(TextWriter& writer, long long value) {
    writer.writeLine(std::to_string(value));
}

void writeSection(TextWriter& writer, const char* sectionMarker) {
    writer.writeLine("");
    writer.writeLine(sectionMarker);
}

void writeFonts(TextWriter& writer, const Settings& settings) {
    writeSection(writer, marker::Styles);
    for (int target = 0; target < FileTargets; ++target) {
        writer.writeLine(StyleWords[settings.FontStyles[target] & 3]);
    }
    writeSection(writer, marker::Sizes);
    for (int target = 0; target < FileTargets; ++target) {
        writeNumber(writer, settings.FontSizes[target]);
    }
    writeSection(writer, marker::Colors);
    for (int target = 0; target < FileTargets; ++target) {
        writeNumber(writer, settings.FontColors[target]);
    }
}

void writeValues(TextWriter& writer, const Settings& settings, const WindowPlace& place) {
    writer.writeLine(SettingsVersionHeader);
    for (const char* line : SettingsCommentLines) {
        writer.writeLine(line);
    }
    writeSection(writer, marker::Window);
    for (const int value : {place.left, place.top, place.width, place.height}) {
        writeNumber(writer, value);
    }
    writeSection(writer, marker::Menu);
    writeNumber(writer, settings.ShowMenu);
    writeSection(writer, marker::Shown);
    for (const bool shown : {settings.ShowCounter, settings.ShowDate, settings.ShowMoon,
                             settings.ShowBirthdays, settings.ShowAge}) {
        writeNumber(writer, shown);
    }
    writeSection(writer, marker::Counter);
    writer.writeLine(asOneLine(settings.CounterDate));
    writer.writeLine(settings.CounterDateOn ? CounterDateOnLine : CounterDateOffLine);
    writer.writeLine(asOneLine(settings.CounterTitle));
    writeSection(writer, marker::Tray);
    writeNumber(writer, settings.InTrayBar);
    writeNumber(writer, settings.HideBirthdays);
    writeNumber(writer, settings.TraySeconds);
    writeNumber(writer, settings.FlagDays);
    writeSection(writer, marker::Short);
    writeNumber(writer, settings.DateShort);
    writeNumber(writer, settings.MoonShort);
    writeFonts(writer, settings);
    writeSection(writer, marker::LookForward);
    writeNumber(writer, settings.LookForward);
    writeSection(writer, marker::LookBack);
    writeNumber(writer, settings.LookBack);
    writeSection(writer, marker::Sound);
    writer.writeLine(settings.PlaySound ? "yes" : "no");
    writer.writeLine(asOneLine(settings.SoundFile));
}

} // namespace

void readSettingsFile(const std::string& path, const std::string& scratch, Settings& settings,
                      const SettingsReadSteps& steps) {
    if (!hasVersionHeader(path)) {
        upgradeSettingsFile(path, scratch);
    }
    TextReader reader(path);
    try {
        readValues(reader, settings, steps);
    } catch (const FileEnded&) {
    }
}

void writeSettingsFile(const std::string& path, const std::string& scratch,
                       const Settings& settings, const WindowPlace& place) {
    ReplacingTextWriter writer(path, scratch);
    writeValues(writer, settings, place);
    writer.commit();
}

bool correctFontSizes(std::array<int, 7>& sizes) {
    bool corrected = false;
    for (int target = 0; target < FileTargets; ++target) {
        int& size = sizes[target];
        int legal = size;
        if (size < 8) {
            legal = 8;
        } else if (size > 14) {
            legal = 14;
        } else if (size % 2 != 0) {
            legal = size + 1;
        }
        corrected = corrected || legal != size;
        size = legal;
    }
    return corrected;
}

} // namespace fenra
