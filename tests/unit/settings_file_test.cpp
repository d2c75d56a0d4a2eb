/*
 * Checks the settings file both as bytes on disk and as values in memory, through writing,
 * upgrading and reading damaged copies. The usual path is to write one of two contrasting sets of
 * values, often edit the bytes, and read them back through Reading, which keeps the values, the
 * window place and the order of the callbacks. What a Reading holds beforehand matters, since a
 * value that cannot be read stays as it was. Positions are zero-based line indexes into a layout
 * of 69 lines, so moving a line means changing tests and fixtures together. The last test stands
 * apart and covers the correction of font sizes.
 */
#include "core/errors.h"
#include "core/file_system.h"
#include "core/text_writer.h"
#include "data/settings_file.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <functional>

namespace fenra {
namespace {

using ::testing::ElementsAre;

// These values must match fenra_default.ini byte for byte once written. Several tests also load
// them before a read, because they differ from otherValues() in many fields and so show whether a
// value was kept or read.
Settings defaultValues() {
    Settings settings;
    settings.showMenuBar = true;
    settings.showDate = true;
    settings.showMoon = true;
    settings.showBirthdays = true;
    settings.countdownDate = "01-01-2000";
    settings.countdownTitle = "the year 2000";
    settings.showTrayIcon = true;
    settings.lookForward = 9;
    settings.lookBack = 1;
    for (int target = 0; target < DisplayTargetCount; ++target) {
        settings.fontNames[target] = "Courier New";
        settings.fontSizes[target] = 10;
    }
    settings.fontColors = {8388608, 0, 8388608, 8421504, 255, 8388736, 0};
    return settings;
}

// Picks values that strain the format: a negative delay, numbers at both ends of the int range,
// mixed styles, and a switch setting opposite to defaultValues() for many flags.
Settings otherValues() {
    Settings settings;
    settings.showCountdown = true;
    settings.showAge = true;
    settings.countdownDate = "24-12-2031";
    settings.countdownDateOn = true;
    // The blanks at both ends and the bytes above 127 have to survive the round trip, so neither
    // trimming nor re-encoding of text would pass.
    settings.countdownTitle = "  Kerst \xe9\xe9n ";
    settings.hideToTrayAtStart = true;
    settings.trayAfterSeconds = -5;
    settings.flagDaysBefore = 99;
    settings.shortDate = true;
    settings.shortMoon = true;
    // The seventh element stays empty here, and zero in the arrays below: the file has lines for
    // six targets only, so a fresh Settings still holds its own seventh element after a read.
    settings.fontNames = {"Courier New",
                          "Courier New",
                          "Courier New",
                          "Courier New",
                          "Courier New",
                          "Courier New",
                          ""};
    settings.fontStyles = {3, 1, 2, 0, 3, 1, 0};
    settings.fontSizes = {8, 12, 14, 10, 8, 14, 0};
    // The smallest int is spelled as a subtraction because 2147483648 by itself does not fit an
    // int.
    settings.fontColors = {-1, 16777215, 0, 65280, -2147483647 - 1, 2147483647, 0};
    settings.lookForward = 0;
    settings.lookBack = 123456;
    settings.playSound = true;
    settings.soundFile = "/home/user/My Sounds/birthday.wav";
    return settings;
}

/// Reads the file and logs the steps taken on the way.
struct Reading {
    // Filled before read() by tests that need to see which values a damaged file leaves alone.
    Settings settings;
    std::vector<std::string> steps;
    WindowPlace place;

    // Each callback logs a value from settings at the moment it is called, not after the read.
    // "tray 99" therefore proves that flagDaysBefore was already read when the tray step ran, and
    // "sizes 14" the same for the sixth font size.
    void read() {
        readSettingsFile(
            SettingsFile, SettingsScratchFile, settings,
            {[this](const WindowPlace& at) {
                 place = at;
                 steps.push_back("place");
             },
             [this] { steps.push_back("tray " + std::to_string(settings.flagDaysBefore)); },
             [this] { steps.push_back("sizes " + std::to_string(settings.fontSizes[5])); }});
    }
};

// The values and steps gathered before the exception stay in the reading, so a test can check both
// the error and what was read despite it. An exception of another type passes through and fails
// the test.
std::string errorOf(Reading& reading) {
    try {
        reading.read();
    } catch (const IoError& error) {
        return error.what();
    }
    return "no error";
}

class SettingsFileTest : public test::TempFolderTest {};

// Each round starts from a fresh Reading, so a value the writer or reader forgot would show up as
// a difference. The steps also fix the callback order: window place, tray, font sizes.
TEST_F(SettingsFileTest, WhatIsWrittenReadsBackTheSame) {
    const WindowPlace place{284, 247, 463, 165};
    for (const Settings& written : {defaultValues(), otherValues()}) {
        writeSettingsFile(SettingsFile, SettingsScratchFile, written, place);
        Reading reading;
        reading.read();
        EXPECT_EQ(reading.settings, written);
        EXPECT_EQ(reading.place, place);
        EXPECT_THAT(reading.steps,
                    ElementsAre("place", "tray " + std::to_string(written.flagDaysBefore),
                                "sizes " + std::to_string(written.fontSizes[5])));
        EXPECT_THAT(test::scratchFilesOf(SettingsScratchFile), ::testing::IsEmpty());
    }
}

// The comparison with the fixture covers the whole layout; the single lines after it only make a
// failure easier to place. Indexes 67 and 68 are the sound switch and the sound file, whose empty
// name still takes a line.
TEST_F(SettingsFileTest, WritesTheDefaultsInTheLayout) {
    writeSettingsFile(SettingsFile, SettingsScratchFile, defaultValues(), {284, 247, 463, 165});
    EXPECT_EQ(test::readBytes(SettingsFile),
              test::readBytes(test::fixturePath("fenra_default.ini")));
    const auto lines = test::readCrLfLines(SettingsFile);
    ASSERT_EQ(lines.size(), 69u);
    EXPECT_EQ(lines[23], "Turn on counterdate: no");
    EXPECT_EQ(lines[67], "no");
    EXPECT_EQ(lines[68], "");
}

TEST_F(SettingsFileTest, WritesStylesAndNegativeNumbersAsWordsAndDecimals) {
    writeSettingsFile(SettingsFile, SettingsScratchFile, otherValues(), {-20, -3, 500, 200});
    const auto lines = test::readCrLfLines(SettingsFile);
    ASSERT_EQ(lines.size(), 69u);
    // Indexes 6 to 9 hold the window place, in the order in which the WindowPlace is initialised.
    EXPECT_THAT(std::vector(lines.begin() + 6, lines.begin() + 10),
                ElementsAre("-20", "-3", "500", "200"));
    EXPECT_EQ(lines[23], "Turn on counterdate: yes");
    EXPECT_EQ(lines[29], "-5");
    // The style numbers combine 1 for bold and 2 for italic, so 3 becomes "Bold and Italic" and 0
    // "Regular". The expected words follow the first six elements of fontStyles: 3, 1, 2, 0, 3, 1.
    EXPECT_THAT(
        std::vector(lines.begin() + 37, lines.begin() + 43),
        ElementsAre("Bold and Italic", "Bold", "Italic", "Regular", "Bold and Italic", "Bold"));
    EXPECT_EQ(lines[53], "-1");
    // The colours start at index 53, so 57 is the fifth one, the smallest int.
    EXPECT_EQ(lines[57], "-2147483648");
    EXPECT_EQ(lines[67], "yes");
}

// Values are found by their line, so a line break inside a text would shift everything after it.
// The writer has to replace such bytes rather than drop them or refuse the text.
TEST_F(SettingsFileTest, ATextThatWouldBreakTheLayoutIsWrittenWithBlanks) {
    Settings settings = otherValues();
    settings.countdownTitle = "two\rlines";
    settings.soundFile = "a\r\nb\nc\x1a";
    settings.countdownDate = "\r";
    writeSettingsFile(SettingsFile, SettingsScratchFile, settings, {1, 2, 3, 4});
    ASSERT_EQ(test::readCrLfLines(SettingsFile).size(), 69u);
    Reading reading;
    reading.read();
    EXPECT_EQ(reading.settings.countdownTitle, "two lines");
    // Every replaced byte gives one blank: CR and LF after "a" make two, the LF after "b" one, and
    // the closing 0x1a one more.
    EXPECT_EQ(reading.settings.soundFile, "a  b c ");
    EXPECT_EQ(reading.settings.countdownDate, " ");
    EXPECT_EQ(reading.settings.trayAfterSeconds, -5) << "the later lines stay in their places";
}

// The limit of 100 bytes is well below the size of a settings file, so the second write fails
// partway. The message stays empty if nothing is thrown, which the comparison below would catch.
TEST_F(SettingsFileTest, AFailedWriteKeepsThePreviousFile) {
    writeSettingsFile(SettingsFile, SettingsScratchFile, defaultValues(), {1, 2, 3, 4});
    const std::string previous = test::readBytes(SettingsFile);
    TextWriter::setWriteLimitForTests(100);
    std::string message;
    try {
        writeSettingsFile(SettingsFile, SettingsScratchFile, otherValues(), {5, 6, 7, 8});
    } catch (const IoError& error) {
        message = error.what();
    }
    // The limit is static and outlives this test, so it has to be lifted before other tests write
    // files.
    TextWriter::setWriteLimitForTests(-1);
    EXPECT_EQ(message, "Disk full");
    EXPECT_EQ(test::readBytes(SettingsFile), previous);
    EXPECT_THAT(test::scratchFilesOf(SettingsScratchFile), ::testing::IsEmpty());
}

TEST_F(SettingsFileTest, UpgradesTheOlderLayout) {
    test::writeBytes(SettingsFile, test::readBytes(test::fixturePath("fenra_old_layout.ini")));
    upgradeSettingsFile(SettingsFile, SettingsScratchFile);
    EXPECT_EQ(test::readBytes(SettingsFile),
              test::readBytes(test::fixturePath("fenra_old_layout_upgraded.ini")));
    EXPECT_THAT(test::scratchFilesOf(SettingsScratchFile), ::testing::IsEmpty());
}

// A plain read of the older layout first rewrites the file on disk, with the same result as
// upgradeSettingsFile, and then takes the values from the new layout.
TEST_F(SettingsFileTest, ReadingUpgradesAFileWithoutTheVersionHeader) {
    test::writeBytes(SettingsFile, test::readBytes(test::fixturePath("fenra_old_layout.ini")));
    Reading reading;
    reading.read();
    EXPECT_EQ(test::readBytes(SettingsFile),
              test::readBytes(test::fixturePath("fenra_old_layout_upgraded.ini")));
    EXPECT_THAT(test::scratchFilesOf(SettingsScratchFile), ::testing::IsEmpty());
    const Settings& read = reading.settings;
    EXPECT_EQ(reading.place, (WindowPlace{120, 80, 470, 190}));
    EXPECT_TRUE(read.showCountdown);
    EXPECT_TRUE(read.showAge);
    EXPECT_FALSE(read.showMoon);
    EXPECT_EQ(read.countdownDate, "01-01-2000");
    EXPECT_TRUE(read.countdownDateOn);
    EXPECT_EQ(read.countdownTitle, "the year 2000");
    EXPECT_EQ(read.trayAfterSeconds, 30);
    EXPECT_EQ(read.flagDaysBefore, 0);
    EXPECT_THAT(read.fontStyles, ElementsAre(1, 1, 0, 2, 3, 0, 0));
    EXPECT_THAT(read.fontSizes, ElementsAre(12, 12, 10, 8, 14, 10, 0));
    EXPECT_EQ(read.fontColors[1], read.fontColors[0]) << "the countdown line takes the date's";
    EXPECT_FALSE(read.playSound);
    EXPECT_EQ(read.soundFile, "");
}

// An empty file has no version header, so it counts as the older layout and becomes 69 lines
// without values. The empty place lines are invalid numbers, yet reading goes on to the tray and
// size steps before the error is thrown.
TEST_F(SettingsFileTest, AnEmptyFileIsUpgradedAndThenFailsAtTheWindowPlace) {
    test::writeBytes(SettingsFile, "");
    Reading reading;
    EXPECT_EQ(errorOf(reading), "Invalid numeric input");
    EXPECT_THAT(reading.steps, ElementsAre("tray 0", "sizes 0")) << "the place is not taken";
    const auto lines = test::readCrLfLines(SettingsFile);
    ASSERT_EQ(lines.size(), 69u);
    EXPECT_EQ(lines[0], "!inifile version 2.1");
    EXPECT_EQ(lines[6], "") << "the values are empty";
    EXPECT_EQ(lines[9], "");
    EXPECT_THAT(test::scratchFilesOf(SettingsScratchFile), ::testing::IsEmpty());
}

// The version header has to be recognised without its CR. Otherwise the file would be upgraded and
// rewritten, which the byte comparison at the end rules out.
TEST_F(SettingsFileTest, AFileWithLfLineEndsReadsAsItsLines) {
    writeSettingsFile(SettingsFile, SettingsScratchFile, otherValues(), {10, 20, 30, 40});
    std::string bytes = test::readBytes(SettingsFile);
    std::erase(bytes, '\r');
    test::writeBytes(SettingsFile, bytes);
    Reading reading;
    reading.read();
    EXPECT_EQ(reading.settings, otherValues());
    EXPECT_EQ(reading.place, (WindowPlace{10, 20, 30, 40}));
    EXPECT_EQ(test::readBytes(SettingsFile), bytes) << "not taken for the older layout";
}

// Removes the first match together with its CRLF, hence the 2. The line must be present, since the
// result of find is used unchecked.
std::string withoutLine(const std::string& bytes, const std::string& line) {
    const std::size_t at = bytes.find(line + "\r\n");
    return bytes.substr(0, at) + bytes.substr(at + line.size() + 2);
}

// The search for the lost marker runs to the end of the file, which leaves nothing for the
// sections behind it. No error is thrown, and the tray and size callbacks are not called because
// their sections are not reached.
TEST_F(SettingsFileTest, AMissingSectionLeavesItAndAllLaterOnesAsTheyWere) {
    writeSettingsFile(SettingsFile, SettingsScratchFile, otherValues(), {10, 20, 30, 40});
    test::writeBytes(SettingsFile,
                     withoutLine(test::readBytes(SettingsFile), "*counter settings*"));
    Reading reading;
    reading.settings = defaultValues();
    reading.read();
    Settings expected = defaultValues();
    expected.showCountdown = true; // the sections before it are read
    expected.showAge = true;
    // These come from the section before the lost marker too, and otherValues() leaves them off.
    expected.showDate = expected.showMoon = expected.showBirthdays = expected.showMenuBar = false;
    EXPECT_EQ(reading.settings, expected);
    EXPECT_THAT(reading.steps, ElementsAre("place"));
}

// Counts differences where operator== would only tell that there are some. Fonts count per target
// and per property, so one damaged font line adds exactly one. A field added to Settings has to be
// added here as well, or the cut test will not notice its loss.
int differingValues(const Settings& a, const Settings& b) {
    int count = 0;
    const auto compare = [&](const auto& x, const auto& y) { count += x == y ? 0 : 1; };
    compare(a.showMenuBar, b.showMenuBar);
    compare(a.showCountdown, b.showCountdown);
    compare(a.showDate, b.showDate);
    compare(a.showMoon, b.showMoon);
    compare(a.showBirthdays, b.showBirthdays);
    compare(a.showAge, b.showAge);
    compare(a.countdownDate, b.countdownDate);
    compare(a.countdownDateOn, b.countdownDateOn);
    compare(a.countdownTitle, b.countdownTitle);
    compare(a.showTrayIcon, b.showTrayIcon);
    compare(a.hideToTrayAtStart, b.hideToTrayAtStart);
    compare(a.trayAfterSeconds, b.trayAfterSeconds);
    compare(a.flagDaysBefore, b.flagDaysBefore);
    compare(a.shortDate, b.shortDate);
    compare(a.shortMoon, b.shortMoon);
    for (int target = 0; target < DisplayTargetCount; ++target) {
        compare(a.fontNames[target], b.fontNames[target]);
        compare(a.fontStyles[target], b.fontStyles[target]);
        compare(a.fontSizes[target], b.fontSizes[target]);
        compare(a.fontColors[target], b.fontColors[target]);
    }
    compare(a.lookForward, b.lookForward);
    compare(a.lookBack, b.lookBack);
    compare(a.playSound, b.playSound);
    compare(a.soundFile, b.soundFile);
    return count;
}

// A file cut short anywhere gives back what it still holds; the rest keeps its value. Only the
// value the cut falls in may come out different ("24" of "247").
TEST_F(SettingsFileTest, AFileCutShortAnywhereKeepsTheValuesItLost) {
    writeSettingsFile(SettingsFile, SettingsScratchFile, defaultValues(), {284, 247, 463, 165});
    const std::string whole = test::readBytes(SettingsFile);
    // The 2 stands for the CRLF. With a header of 20 characters this is 22, so cuts 0 to 19 count
    // as upgraded, while a cut at 20 still holds the whole header and reads as the current layout.
    const std::size_t headerLine = std::string(SettingsVersionHeader).size() + 2;
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        test::writeBytes(SettingsFile, whole.substr(0, cut));
        Reading reading;
        reading.settings = defaultValues();
        const std::string error = errorOf(reading);
        // A first line cut short reads as the older layout, whose upgrade holds no values but
        // the ones it sets.
        const bool upgraded = cut < headerLine - 2;
        Settings expected = defaultValues();
        if (upgraded) {
            // The upgrade writes these three as switched on, so they override the values set
            // before the read.
            expected.showCountdown = expected.showAge = expected.countdownDateOn = true;
        }
        // An upgraded file leaves no room for a half-read value, so nothing may differ there.
        EXPECT_LE(differingValues(reading.settings, expected), upgraded ? 0 : 1)
            << "cut at " << cut;
        // Lines missing behind the cut are no error, but the empty number lines that an upgrade
        // writes are.
        EXPECT_EQ(error, upgraded ? "Invalid numeric input" : "no error") << "cut at " << cut;
    }
}

// First, extra lines before a marker must do no harm. Then a marker with one blank too many must
// not count as a match.
TEST_F(SettingsFileTest, TheMarkerSearchPassesOverExtraLinesAndMatchesExactly) {
    writeSettingsFile(SettingsFile, SettingsScratchFile, otherValues(), {10, 20, 30, 40});
    std::string bytes = test::readBytes(SettingsFile);
    bytes.insert(bytes.find("*Look Back*"), "a note\r\n\r\n");
    test::writeBytes(SettingsFile, bytes);
    Reading reading;
    reading.read();
    EXPECT_EQ(reading.settings, otherValues());

    // The 11 is the length of the marker. The search for the right spelling now uses up the rest
    // of the file, so the sound section is lost along with the look-back value.
    bytes.replace(bytes.find("*Look Back*"), 11, "*Look Back* ");
    test::writeBytes(SettingsFile, bytes);
    Reading trailingBlank;
    trailingBlank.read();
    EXPECT_EQ(trailingBlank.settings.lookBack, 0);
    EXPECT_FALSE(trailingBlank.settings.playSound) << "the search never goes back";
}

// Shows that both word orders mean bold and italic, while other capitals or a trailing blank make
// a word unknown. If the expected block of words were not in the file, find would return npos and
// replace would throw.
TEST_F(SettingsFileTest, ReadsEveryStyleWordAndKeepsTheStyleForAnUnknownWord) {
    writeSettingsFile(SettingsFile, SettingsScratchFile, defaultValues(), {0, 0, 0, 0});
    std::string bytes = test::readBytes(SettingsFile);
    const std::string styles = "*Styles*\r\nRegular\r\nRegular\r\nRegular\r\nRegular\r\nRegular"
                               "\r\nRegular\r\n";
    bytes.replace(bytes.find(styles), styles.size(),
                  "*Styles*\r\nItalic and Bold\r\nBold and Italic\r\nbold\r\nItalic\r\nBold\r\n"
                  "Regular \r\n");
    test::writeBytes(SettingsFile, bytes);
    Reading reading;
    // Starting from 2 makes a kept style visible: "bold" and "Regular " leave it, as does the
    // seventh element, which has no line in the file.
    reading.settings.fontStyles = {2, 2, 2, 2, 2, 2, 2};
    reading.read();
    EXPECT_THAT(reading.settings.fontStyles, ElementsAre(3, 3, 2, 2, 1, 2, 2));
}

// Replaces the text of one line and keeps its CRLF, so later lines hold their indexes. The index
// counts from 0 and must exist: for 2 the loop steps over two line ends.
std::string withLine(const std::string& bytes, std::size_t index, const std::string& text) {
    std::size_t begin = 0;
    for (std::size_t line = 0; line < index; ++line) {
        begin = bytes.find("\r\n", begin) + 2;
    }
    return bytes.substr(0, begin) + text + bytes.substr(bytes.find("\r\n", begin));
}

// Each value has its own line: a damaged one keeps the first start's value, every other value
// is read, and the error comes once.
TEST_F(SettingsFileTest, ADamagedLineCostsOnlyItsOwnValue) {
    const std::string damaged = "Invalid numeric input";
    const std::string none = "no error";
    // Each case gives the line to replace, its new text, and how the result departs from
    // otherValues(). Leading blanks and words after a number are accepted, but an empty line, a
    // lone sign, "+-8" or a number beyond int is damage. A 0x1a byte is passed over before a
    // number and kept inside a text. One bad number of the four, as in "5OO", withholds the whole
    // window place.
    const struct {
        std::size_t line;
        std::string text;
        std::function<void(Settings&)> change;
        std::string error;
        bool placed = true;
    } cases[] = {
        {12, "x", [](Settings& s) { s.showMenuBar = true; }, damaged},
        {61, "99999999999", [](Settings& s) { s.lookForward = 9; }, damaged},
        {29, "", [](Settings& s) { s.trayAfterSeconds = 0; }, damaged},
        {29, "-", [](Settings& s) { s.trayAfterSeconds = 0; }, damaged},
        {54,
         "\x1a"
         "16777215",
         [](Settings&) {}, none},
        {45, "+-8", [](Settings& s) { s.fontSizes[0] = 10; }, damaged},
        {8, "5OO", [](Settings&) {}, damaged, false},
        {16, " 1 extra words", [](Settings& s) { s.showDate = true; }, none},
        {2, "Changing it\x1a while the program is running", [](Settings&) {}, none},
        {68, "/sounds/\x1a.wav", [](Settings& s) { s.soundFile = "/sounds/\x1a.wav"; }, none},
    };
    writeSettingsFile(SettingsFile, SettingsScratchFile, otherValues(), {10, 20, 30, 40});
    const std::string whole = test::readBytes(SettingsFile);
    for (const auto& [line, text, change, error, placed] : cases) {
        test::writeBytes(SettingsFile, withLine(whole, line, text));
        Reading reading;
        reading.settings = defaultValues();
        // The undamaged lines give the values of otherValues(), and only the replaced one can fall
        // back to defaultValues(). For "+-8" the first font size is therefore 10, not 8.
        Settings expected = otherValues();
        change(expected);
        EXPECT_EQ(errorOf(reading), error) << "line " << line;
        EXPECT_EQ(reading.settings, expected) << "line " << line;
        // No case touches flagDaysBefore or the sixth font size, so both steps show the written
        // values even when an error follows.
        std::vector<std::string> steps = {"tray 99", "sizes 14"};
        if (placed) {
            steps.insert(steps.begin(), "place");
        }
        EXPECT_EQ(reading.steps, steps) << "line " << line;
    }
}

// Here the 0x1a byte stands on a line of its own before a marker. The marker search must pass over
// it as over an ordinary line, although TextReader::readLine treats the same byte as the end of
// the file.
TEST_F(SettingsFileTest, AMarkAtTheStartOfALineKeepsTheLinesAfterIt) {
    writeSettingsFile(SettingsFile, SettingsScratchFile, otherValues(), {10, 20, 30, 40});
    std::string bytes = test::readBytes(SettingsFile);
    bytes.insert(bytes.find("*Look Forward*"), "\x1a\r\n\r\n");
    test::writeBytes(SettingsFile, bytes);
    Reading reading;
    EXPECT_EQ(errorOf(reading), "no error");
    EXPECT_EQ(reading.settings, otherValues());
}

// The first six sizes become even numbers from 8 to 14, with odd ones going up: 7 gives 8 and 13
// gives 14, while 20 drops to 14. The seventh is left alone, so 3 and 99 stay. The largest int
// checks that rounding up does not overflow.
TEST(FontSizesTest, CorrectsIllegalSizes) {
    const struct {
        std::array<int, 7> sizes;
        std::array<int, 7> expected;
        bool corrected;
    } cases[] = {
        {{7, 9, 11, 13, 20, 10, 3}, {8, 10, 12, 14, 14, 10, 3}, true},
        {{8, 10, 12, 14, 8, 10, 0}, {8, 10, 12, 14, 8, 10, 0}, false},
        {{0, -4, 15, 10, 10, 10, 0}, {8, 8, 14, 10, 10, 10, 0}, true},
        {{10, 10, 10, 10, 10, 2147483647, 99}, {10, 10, 10, 10, 10, 14, 99}, true},
    };
    // The binding is a copy on purpose, because correctFontSizes changes the array it is given and
    // the cases are const.
    for (auto [sizes, expected, corrected] : cases) {
        EXPECT_EQ(correctFontSizes(sizes), corrected);
        EXPECT_EQ(sizes, expected);
    }
}

} // namespace
} // namespace fenra
