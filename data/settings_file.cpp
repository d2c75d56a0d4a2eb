/*
 * Reads fenra.ini into a Settings and writes one back, section by section. Reading only moves
 * forward: a marker search finds a section and each value then takes one line, so readValues and
 * writeValues must keep the same sections and values in the same order. A damaged number sets a
 * flag in ValueReader and reading goes on, while the end of the file throws FileEnded, which
 * readSettingsFile catches. The callbacks in SettingsReadSteps run in between, once the values
 * before them have been dealt with.
 */
#include "data/settings_file.h"

#include "core/errors.h"
#include "core/text_reader.h"
#include "core/text_writer.h"
#include "data/settings_layout.h"
#include "data/settings_lines.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace fenra {

namespace {

// The arrays in Settings have seven slots but the file holds six of each, so the loops over
// targets leave slot 6 alone.
constexpr int FileTargets = DisplayTargetCount;
constexpr const char* FontName = "Courier New";
// A word's index is the style's number in Settings; readStyle also relies on the last one being 3.
constexpr std::array<const char*, 4> StyleWords = {"Regular", "Bold", "Italic", "Bold and Italic"};

/// Where the file ends before a value: that value and all later ones keep what they held, so a
/// file cut short costs only what it lost.
struct FileEnded {};

/// Values line by line; a damaged number keeps the value it had and is remembered, so that
/// reading goes on and the error is reported once at the end.
class ValueReader final {
public:
    explicit ValueReader(const std::string& path) : m_lines(path) {}

    void section(const char* sectionMarker) { m_lines.searchMarker(sectionMarker); }

    // An empty line is a value of its own, so an empty title reads as ""; only the end of the file
    // throws.
    std::string text() {
        std::optional<std::string> line = m_lines.next();
        if (!line) {
            throw FileEnded{};
        }
        return std::move(*line);
    }

    void number(int& value) {
        // The line is used up even when it holds no number, so the next value still comes from its
        // own line.
        const std::optional<int> read = parseNumberLine(text());
        if (read) {
            value = *read;
        } else {
            m_damaged = true;
        }
    }

    void flag(bool& value) {
        // Starting from the current value makes a damaged line leave the flag as it was; a valid
        // number other than 1, such as 2, gives false.
        int read = value ? 1 : 0;
        number(read);
        value = read == 1;
    }

    bool damaged() const { return m_damaged; }

private:
    SettingsLines m_lines;
    bool m_damaged = false;
};

/// Leaves `style` as it was for a word that names no style.
void readStyle(ValueReader& reader, std::uint8_t& style) {
    const std::string word = reader.text();
    // This word order is accepted as well; writeFonts writes the style back as "Bold and Italic".
    if (word == "Italic and Bold") {
        style = 3;
        return;
    }
    const auto found = std::find(StyleWords.begin(), StyleWords.end(), word);
    if (found != StyleWords.end()) {
        style = static_cast<std::uint8_t>(found - StyleWords.begin());
    }
}

/// A place with a damaged number is not taken: the window keeps the first start's place.
void readPlace(ValueReader& reader, const SettingsReadSteps& steps) {
    WindowPlace place;
    for (int* value : {&place.left, &place.top, &place.width, &place.height}) {
        reader.number(*value);
    }
    // The damage flag never goes back to false, so a number read before the place could keep
    // placeWindow from being called.
    if (!reader.damaged()) { // the place is the file's first value
        steps.placeWindow(place);
    }
}

void readFonts(ValueReader& reader, Settings& settings, const SettingsReadSteps& steps) {
    // The file holds no font names, so the six used slots get the fixed one.
    std::fill_n(settings.fontNames.begin(), FileTargets, FontName);
    reader.section(marker::Styles);
    for (int target = 0; target < FileTargets; ++target) {
        readStyle(reader, settings.fontStyles[target]);
    }
    reader.section(marker::Sizes);
    try {
        for (int target = 0; target < FileTargets; ++target) {
            reader.number(settings.fontSizes[target]);
        }
    } catch (const FileEnded&) {
        // A size cut short ("1" of "10") is corrected like any other.
        steps.afterSizes();
        // Passed on so that the colors, which come later in the file, are not tried.
        throw;
    }
    steps.afterSizes();
    reader.section(marker::Colors);
    for (int target = 0; target < FileTargets; ++target) {
        reader.number(settings.fontColors[target]);
    }
}

// Sections must be asked for in file order. A missing marker runs the search to the end, and the
// next value then throws FileEnded: without the menu section, the window is still placed but
// nothing after it is read.
void readValues(ValueReader& reader, Settings& settings, const SettingsReadSteps& steps) {
    reader.section(marker::Window);
    readPlace(reader, steps);
    reader.section(marker::Menu);
    reader.flag(settings.showMenuBar);
    reader.section(marker::Shown);
    for (bool* shown : {&settings.showCountdown, &settings.showDate, &settings.showMoon,
                        &settings.showBirthdays, &settings.showAge}) {
        reader.flag(*shown);
    }
    reader.section(marker::Counter);
    settings.countdownDate = reader.text();
    // Only this exact line means on; any other text gives false and does not count as damage.
    settings.countdownDateOn = reader.text() == CounterDateOnLine;
    settings.countdownTitle = reader.text();
    reader.section(marker::Tray);
    reader.flag(settings.showTrayIcon);
    reader.flag(settings.hideToTrayAtStart);
    reader.number(settings.trayAfterSeconds);
    reader.number(settings.flagDaysBefore);
    steps.afterTraySection();
    reader.section(marker::Short);
    reader.flag(settings.shortDate);
    reader.flag(settings.shortMoon);
    readFonts(reader, settings, steps);
    reader.section(marker::lookForward);
    reader.number(settings.lookForward);
    reader.section(marker::lookBack);
    reader.number(settings.lookBack);
    reader.section(marker::Sound);
    settings.playSound = reader.text() == "yes";
    settings.soundFile = reader.text();
}

// The reader is local, so it is gone before upgradeSettingsFile replaces the file at the same
// path.
bool hasVersionHeader(const std::string& path) {
    TextReader reader(path);
    return reader.readLine() == SettingsVersionHeader;
}

/// A text as one line of the layout: what would end the line or the file becomes a blank.
std::string asOneLine(std::string_view text) {
    std::string line(text);
    // Each such character becomes one blank, so CR and LF together give two.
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
        // The mask keeps the index within the four words whatever the byte holds: 5 is written as
        // word 1, "Bold".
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

// The order must match readValues, apart from the header and comment lines, which the first marker
// search skips.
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
    // Built after the upgrade, because SettingsLines takes in the whole file when it is
    // constructed.
    ValueReader reader(path);
    try {
        readValues(reader, settings, steps);
    } catch (const FileEnded&) {
    }
    // Tested after an early end too, so a file both damaged and cut short still reports the
    // damage. By then the settings hold the values that could be read.
    if (reader.damaged()) {
        throw IoError("Invalid numeric input");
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
            // The range is checked first, so only 9, 11 and 13 get here and adding one never
            // passes 14.
            legal = size + 1;
        }
        corrected = corrected || legal != size;
        size = legal;
    }
    return corrected;
}

} // namespace fenra
