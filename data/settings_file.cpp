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
    std::fill_n(settings.fontNames.begin(), FileTargets, FontName);
    searchMarker(reader, marker::Styles);
    for (int target = 0; target < FileTargets; ++target) {
        readStyle(reader, settings.fontStyles[target]);
    }
    searchMarker(reader, marker::Sizes);
    try {
        for (int target = 0; target < FileTargets; ++target) {
            settings.fontSizes[target] = readNumber(reader);
        }
    } catch (const FileEnded&) {
        // A size cut short ("1" of "10") is corrected like any other.
        steps.afterSizes();
        throw;
    }
    steps.afterSizes();
    searchMarker(reader, marker::Colors);
    for (int target = 0; target < FileTargets; ++target) {
        settings.fontColors[target] = readNumber(reader);
    }
}

void readValues(TextReader& reader, Settings& settings, const SettingsReadSteps& steps) {
    searchMarker(reader, marker::Window);
    readPlace(reader, steps);
    searchMarker(reader, marker::Menu);
    settings.showMenuBar = readFlag(reader);
    searchMarker(reader, marker::Shown);
    settings.showCountdown = readFlag(reader);
    settings.showDate = readFlag(reader);
    settings.showMoon = readFlag(reader);
    settings.showBirthdays = readFlag(reader);
    settings.showAge = readFlag(reader);
    searchMarker(reader, marker::Counter);
    settings.countdownDate = readText(reader);
    settings.countdownDateOn = readText(reader) == CounterDateOnLine;
    settings.countdownTitle = readText(reader);
    searchMarker(reader, marker::Tray);
    settings.showTrayIcon = readFlag(reader);
    settings.hideToTrayAtStart = readFlag(reader);
    settings.trayAfterSeconds = readNumber(reader);
    settings.flagDaysBefore = readNumber(reader);
    steps.afterTraySection();
    searchMarker(reader, marker::Short);
    settings.shortDate = readFlag(reader);
    settings.shortMoon = readFlag(reader);
    readFonts(reader, settings, steps);
    searchMarker(reader, marker::lookForward);
    settings.lookForward = readNumber(reader);
    searchMarker(reader, marker::lookBack);
    settings.lookBack = readNumber(reader);
    searchMarker(reader, marker::Sound);
    settings.playSound = readText(reader) == "yes";
    settings.soundFile = readText(reader);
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
        writer.writeLine(StyleWords[settings.fontStyles[target] & 3]);
    }
    writeSection(writer, marker::Sizes);
    for (int target = 0; target < FileTargets; ++target) {
        writeNumber(writer, settings.fontSizes[target]);
    }
    writeSection(writer, marker::Colors);
    for (int target = 0; target < FileTargets; ++target) {
        writeNumber(writer, settings.fontColors[target]);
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
    writeNumber(writer, settings.showMenuBar);
    writeSection(writer, marker::Shown);
    for (const bool shown : {settings.showCountdown, settings.showDate, settings.showMoon,
                             settings.showBirthdays, settings.showAge}) {
        writeNumber(writer, shown);
    }
    writeSection(writer, marker::Counter);
    writer.writeLine(asOneLine(settings.countdownDate));
    writer.writeLine(settings.countdownDateOn ? CounterDateOnLine : CounterDateOffLine);
    writer.writeLine(asOneLine(settings.countdownTitle));
    writeSection(writer, marker::Tray);
    writeNumber(writer, settings.showTrayIcon);
    writeNumber(writer, settings.hideToTrayAtStart);
    writeNumber(writer, settings.trayAfterSeconds);
    writeNumber(writer, settings.flagDaysBefore);
    writeSection(writer, marker::Short);
    writeNumber(writer, settings.shortDate);
    writeNumber(writer, settings.shortMoon);
    writeFonts(writer, settings);
    writeSection(writer, marker::lookForward);
    writeNumber(writer, settings.lookForward);
    writeSection(writer, marker::lookBack);
    writeNumber(writer, settings.lookBack);
    writeSection(writer, marker::Sound);
    writer.writeLine(settings.playSound ? "yes" : "no");
    writer.writeLine(asOneLine(settings.soundFile));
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
