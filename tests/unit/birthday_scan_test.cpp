/*
 * Checks scanBirthdays, which fills one ScanResult with the date line, the countdown line, a moon
 * line, the lists of past, present and coming birthdays, the tool tip and the flag. The scan
 * passes over the database for last year, this year and next year, so that a window can cross New
 * Year. The result is an out parameter: when the scan throws, tests can still see what was filled
 * before. Databases are written either through the default layout or as raw text, the latter
 * mostly to break the layout on purpose.
 */
#include "core/errors.h"
#include "data/birthday_scan.h"
#include "data/database.h"
#include "data/day_number.h"
#include "tests/support/database_fixture.h"
#include "tests/support/dates.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <map>
#include <utility>
#include <vector>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using test::EnglishNames;

using test::dateOf;

using DayEntries = std::map<std::pair<int, int>, std::string>; // (month, day) -> entries

// The default layout with these entries on their day lines, without the default's sample.
void writeDatabase(const DayEntries& entries) {
    // An empty line for 2 December replaces the layout's sample birthday there, which would
    // otherwise show up in scans near that date.
    std::vector<std::string> dayLines = {emptyDayLine(12, 2)};
    for (const auto& [date, text] : entries) {
        dayLines.push_back(emptyDayLine(date.first, date.second) + text);
    }
    test::writeDatabaseWith(dayLines);
}

// Ages, short dates and flag days keep the values of ScanSettings itself, and tests set them where
// they matter. The countdown date is a readable one, since a scan builds the countdown line too.
ScanSettings defaults() {
    ScanSettings settings;
    settings.lookBack = 1;
    settings.lookForward = 9;
    settings.countdownDate = "01-01-2000";
    settings.countdownTitle = "the year 2000";
    return settings;
}

class BirthdayScanTest : public test::TempFolderTest {
protected:
    ScanResult scan(const LocalDateTime& today, const ScanSettings& settings,
                    bool turningAllowed = true) {
        ScanResult result;
        scanBirthdays(DatabaseFile, today, EnglishNames, settings, turningAllowed, result);
        return result;
    }
};

TEST_F(BirthdayScanTest, TheDefaultDatabaseGivesTheExampleLine) {
    writeDefaultDatabase(DatabaseFile);
    ScanSettings settings = defaults();
    settings.showAge = true;
    const ScanResult result = scan(dateOf(28, 11, 2000), settings);
    EXPECT_EQ(result.dateLine, "Today is Tuesday, 28 November 2000");
    // 28 November is day 333 of the leap year 2000, so 332 days lie between it and 1 January.
    EXPECT_EQ(result.counterLine, "332 days ago it became the year 2000");
    EXPECT_FALSE(result.moonLine.empty());
    EXPECT_THAT(result.listLines[0], IsEmpty());
    EXPECT_THAT(result.listLines[1], IsEmpty());
    EXPECT_THAT(result.listLines[2], ElementsAre("December 2  Tobrin  25 years old"));
    // The first two widths include the two blanks between columns: December 2 has 10 characters
    // and gives 12, Tobrin has 6 and gives 8. The age is the last column and counts just its own
    // text.
    EXPECT_EQ(result.widths.dateWidth, 12u);
    EXPECT_EQ(result.widths.nameWidth, 8u);
    EXPECT_EQ(result.widths.ageWidth, 12u);
    EXPECT_EQ(result.toolTip, "There is 1 birthday near");
    EXPECT_FALSE(result.flagStarts);
}

TEST_F(BirthdayScanTest, FindsTheBirthdaysOfTheWindowAcrossTheYear) {
    // Early and Late lie one day outside the windows below: 28 December is 4 days before 1 January
    // with a look back of 3, and 5 January is 6 days after 30 December with a look ahead of 5.
    const DayEntries entries = {
        {{12, 28}, "Early (1990)"}, {{12, 29}, "Ann (1990),Bo (1980)"},
        {{12, 30}, "Cy (1970)"},    {{12, 31}, "Di (1960)"},
        {{1, 1}, "Em (2000)"},      {{1, 2}, "Fay (1999)"},
        {{1, 4}, "Gus (1950)"},     {{1, 5}, "Late (1950)"},
    };
    writeDatabase(entries);
    // Ages count to the birthday in the window, not to today's year: seen from 30 December 2000,
    // Em, born in 2000, turns 1 on 1 January 2001. Columns are as wide as the widest entry of the
    // three lists together, so Em is padded to the width of Ann in another list, while Cy alone
    // gets no padding.
    const struct {
        LocalDateTime today;
        int lookBack;
        int lookForward;
        std::vector<std::string> past, now, coming;
    } cases[] = {
        {dateOf(1, 1, 2001),
         3,
         0,
         {"29-12  Ann  10 years old", "29-12  Bo   20 years old", "30-12  Cy   30 years old",
          "31-12  Di   40 years old"},
         {"1-1    Em   1 years old"},
         {}},
        {dateOf(30, 12, 2000),
         0,
         5,
         {},
         {"30-12  Cy   30 years old"},
         {"31-12  Di   40 years old", "1-1    Em   1 years old", "2-1    Fay  2 years old",
          "4-1    Gus  51 years old"}},
        {dateOf(30, 12, 2000), 0, 0, {}, {"30-12  Cy  30 years old"}, {}},
    };
    for (const auto& c : cases) {
        ScanSettings settings = defaults();
        settings.showAge = true;
        settings.shortDate = true;
        settings.lookBack = c.lookBack;
        settings.lookForward = c.lookForward;
        const ScanResult result = scan(c.today, settings);
        EXPECT_EQ(result.listLines[0], c.past) << c.today.day;
        EXPECT_EQ(result.listLines[1], c.now) << c.today.day;
        EXPECT_EQ(result.listLines[2], c.coming) << c.today.day;
    }
}

TEST_F(BirthdayScanTest, TheTwentyNinthOfFebruaryIsTheFirstOfMarchOutsideLeapYears) {
    writeDatabase({{{2, 29}, "Leap (1980)"}, {{3, 1}, "March (1980)"}});
    ScanSettings settings = defaults();
    settings.lookBack = 1;
    settings.lookForward = 0;
    // In 2001 both entries fall on 1 March, yet the line still shows the entry's own date. In 2000
    // the leap day is yesterday and moves to the past list.
    const ScanResult common = scan(dateOf(1, 3, 2001), settings);
    EXPECT_THAT(common.listLines[0], IsEmpty());
    EXPECT_THAT(common.listLines[1], ElementsAre("February 29  Leap ", "March 1      March"));
    const ScanResult leap = scan(dateOf(1, 3, 2000), settings);
    EXPECT_THAT(leap.listLines[0], ElementsAre("February 29  Leap "));
    EXPECT_THAT(leap.listLines[1], ElementsAre("March 1      March"));
}

TEST_F(BirthdayScanTest, NoHitsSayThatNoBirthdaysAreNear) {
    writeDefaultDatabase(DatabaseFile);
    const ScanResult result = scan(dateOf(15, 6, 2000), defaults());
    EXPECT_THAT(result.listLines[0], IsEmpty());
    EXPECT_THAT(result.listLines[1], IsEmpty());
    // The message takes the place of a birthday in the coming list, but the tool tip does not
    // count it as one.
    EXPECT_THAT(result.listLines[2], ElementsAre("No birthdays near ...."));
    EXPECT_EQ(result.toolTip, "There are no birthdays near");
}

TEST_F(BirthdayScanTest, MoreThanFiftyBirthdaysOnOneSideAreAllShown) {
    std::string many;
    for (int k = 0; k < 70; ++k) {
        many.append(k == 0 ? "" : ",").append("P").append(std::to_string(k)).append(" (1990)");
    }
    writeDatabase({{{6, 16}, many}, {{6, 17}, "Last (1990)"}});
    const ScanResult result = scan(dateOf(15, 6, 2000), defaults());
    ASSERT_EQ(result.listLines[2].size(), 71u);
    EXPECT_EQ(result.listLines[2][69], "June 16  P69 ");
    EXPECT_EQ(result.listLines[2][70], "June 17  Last");
    EXPECT_EQ(result.toolTip, "There are 71 birthdays near");
}

TEST_F(BirthdayScanTest, TheFlagStartsForANearBirthdayOnlyWhileTurningIsAllowed) {
    // Seen from 15 June, Ahead is 3 days away: a flag of 3 just reaches it and one of 2 does not.
    writeDatabase({{{6, 14}, "Past (1990)"}, {{6, 18}, "Ahead (1990)"}});
    const struct {
        int flagDays;
        int lookForward;
        bool turningAllowed;
        bool starts;
    } cases[] = {
        {3, 9, true, true},   {2, 9, true, false},
        {3, 9, false, false}, {99, 2, true, false}, // beyond the window
        {0, 0, true, false},                        // yesterday's birthday never starts it
    };
    for (const auto& c : cases) {
        ScanSettings settings = defaults();
        settings.flagDaysBefore = c.flagDays;
        settings.lookForward = c.lookForward;
        EXPECT_EQ(scan(dateOf(15, 6, 2000), settings, c.turningAllowed).flagStarts, c.starts)
            << c.flagDays << " " << c.lookForward << " " << c.turningAllowed;
    }
}

TEST_F(BirthdayScanTest, TheCountdownDateTodayStartsTheFlagEvenWhenTurningIsStopped) {
    // The default database has no birthday near 15 June, so only the countdown can start the flag
    // here. The line is the same whether countdownDateOn is set or not.
    writeDefaultDatabase(DatabaseFile);
    ScanSettings settings = defaults();
    settings.countdownDate = "15-06-2000";
    for (const bool on : {false, true}) {
        settings.countdownDateOn = on;
        const ScanResult result = scan(dateOf(15, 6, 2000), settings, false);
        EXPECT_EQ(result.flagStarts, on);
        EXPECT_EQ(result.counterLine, "Today it is the year 2000!");
    }
}

TEST_F(BirthdayScanTest, ABadCountdownDateLeavesItsLineEmptyAndTheScanGoesOn) {
    writeDefaultDatabase(DatabaseFile);
    ScanSettings settings = defaults();
    // The countdown's error is put into the result instead of being thrown, so a bad setting does
    // not cost the user the birthday lists. A bad day in the database does throw, as tests below
    // show.
    settings.countdownDate = "xx-12-2000";
    settings.countdownDateOn = true;
    const ScanResult result = scan(dateOf(1, 12, 2000), settings);
    EXPECT_EQ(result.countdownError, "'xx' is not a valid integer value");
    EXPECT_EQ(result.counterLine, "");
    EXPECT_FALSE(result.moonLine.empty());
    EXPECT_THAT(result.listLines[2], ElementsAre("December 2  Tobrin"));
    EXPECT_EQ(result.toolTip, "There is 1 birthday near");
}

TEST_F(BirthdayScanTest, LinesThatBreakTheLayoutArePassedOver) {
    // In each file Bo on 2 January is the one birthday that may be listed. Ann's line has neither
    // comma nor colon, and Cy's comes after the twelfth month has ended. Month-end lines, which
    // begin with a form feed, move the scan on to the next month.
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"empty lines and a line without comma or colon",
         "!header\r\n\f end\r\nJanuari,  1:\r\n\r\nnonsense\r\nJanuari 2 Ann (1990)\r\n"
         "Januari,  2:Bo (1990)\r\n\f\r\n"},
        {"no header-end line", "!one\r\n!two\r\nJanuari,  1:\r\nJanuari,  2:Bo (1990)\r\n\f\r\n"},
        {"LF line ends", "!h\n\f\nJanuari,  1:\nJanuari,  2:Bo (1990)\n\f\n"},
        {"day lines after the twelfth month",
         "\f\r\nJanuari,  1:\r\nJanuari,  2:Bo (1990)\r\n\f\r\n\f\r\n\f\r\n\f\r\n\f\r\n\f\r\n"
         "\f\r\n\f\r\n\f\r\n\f\r\n\f\r\n!extra\r\nJanuari,  2:Cy (1990)\r\n"},
    };
    for (const auto& c : cases) {
        test::writeBytes(DatabaseFile, c.file);
        const ScanResult result = scan(dateOf(1, 1, 2000), defaults());
        EXPECT_THAT(result.listLines[2], ElementsAre("January 2  Bo")) << c.name;
    }
}

TEST_F(BirthdayScanTest, ADayThatIsNoNumberStopsTheScanAfterTheLines) {
    test::writeBytes(DatabaseFile, "\f\r\nJanuari,  1:\r\nJanuari, x1:Ann (1990)\r\n");
    ScanResult result;
    try {
        scanBirthdays(DatabaseFile, dateOf(1, 1, 2000), EnglishNames, defaults(), true, result);
        FAIL() << "no conversion error";
    } catch (const NumberFormatError& error) {
        EXPECT_STREQ(error.what(), "'x1' is not a valid integer value");
    }
    EXPECT_EQ(result.dateLine, "Today is Saturday, 1 January 2000");
    EXPECT_EQ(result.counterLine, "Today it is the year 2000!");
}

TEST_F(BirthdayScanTest, AMissingDatabaseIsAnInputOutputErrorAfterTheLines) {
    // No database was written in this test. The date and moon lines do not depend on it, while the
    // tool tip stays empty because the birthdays could not be counted.
    ScanResult result;
    EXPECT_THROW(
        scanBirthdays(DatabaseFile, dateOf(1, 1, 2000), EnglishNames, defaults(), true, result),
        IoError);
    EXPECT_FALSE(result.dateLine.empty());
    EXPECT_FALSE(result.moonLine.empty());
    EXPECT_TRUE(result.toolTip.empty());
}

TEST_F(BirthdayScanTest, APassStopsThreeDaysAfterTheWindow) {
    // A broken line late in the year is never reached when the window ends early in January.
    std::string file = "\f\r\nJanuari,  1:Ann (1990)\r\nJanuari,  2:\r\nJanuari,  3:\r\n"
                       "Januari,  4:\r\nJanuari,  5:\r\nJanuari, zz:\r\n";
    test::writeBytes(DatabaseFile, file);
    ScanSettings settings = defaults();
    settings.lookBack = 0;
    settings.lookForward = 1;
    // Last year's pass reads the whole file, so only next year's can be tested this way.
    EXPECT_THROW(scan(dateOf(1, 1, 2000), settings), NumberFormatError);
    settings.lookForward = 0;
    // The broken line is the last one, so erasing from its start to the end removes just that
    // line; last year's pass can then read the whole file.
    file.erase(file.find("Januari, zz"));
    test::writeBytes(DatabaseFile, file + "Januari,  6:Bo (1990)\r\n");
    EXPECT_THAT(scan(dateOf(1, 1, 2000), settings).listLines[1], ElementsAre("January 1  Ann"));
}

// The month-end lines from the end of January to the start of December.
std::string toDecember() {
    std::string lines;
    // Eleven lines, one for each step from month 1 to month 12.
    for (int month = 1; month < 12; ++month) {
        lines += "\f\r\n";
    }
    return lines;
}

TEST_F(BirthdayScanTest, ThePassesCarryTheLastDifferenceFromYearToYear) {
    // A pass stops after a line once the last day line seen lies past the window; before this
    // year's first day line, that is last year's last one.
    const struct {
        const char* name;
        const char* firstLine;
        // In last year's pass, day 999 of December 1999 lies in 2002, far past the window's end on
        // 10 January 2000. A broken first line gives no new difference, so this year's pass stops
        // on the old one before it reaches Ann. A readable first line sets the difference to 0,
        // and an ordinary 31 December leaves -1; neither stops the pass.
        const char* lastLine;
        bool annListed;
    } cases[] = {
        {"a broken first line, the last day far ahead", "broken\r\n", "Desember, 999:\r\n", false},
        {"a day line first, the last day far ahead", "", "Desember, 999:\r\n", true},
        {"a broken first line, an ordinary last day", "broken\r\n", "Desember, 31:\r\n", true},
    };
    for (const auto& c : cases) {
        test::writeBytes(DatabaseFile, std::string("\f\r\n") + c.firstLine +
                                           "Januari,  1:Ann (1990)\r\n" + toDecember() +
                                           c.lastLine);
        const ScanResult result = scan(dateOf(1, 1, 2000), defaults());
        EXPECT_EQ(result.listLines[1] == std::vector<std::string>{"January 1  Ann"}, c.annListed)
            << c.name;
    }
}

TEST_F(BirthdayScanTest, ADayThatIsNoNumberKeepsWhatTheEarlierPassesFoundBeforeIt) {
    test::writeBytes(DatabaseFile, "\f\r\nJanuari,  1:Ann (1990)\r\nJanuari,  2:Bo (1980)\r\n" +
                                       toDecember() +
                                       "Desember, 31:Cy (1970)\r\nDesember, x9:\r\n");
    ScanResult result;
    EXPECT_THROW(
        scanBirthdays(DatabaseFile, dateOf(1, 1, 2000), EnglishNames, defaults(), true, result),
        NumberFormatError);
    // Last year's pass meets the broken line before this year's pass begins: this year's
    // birthdays today and tomorrow were never reached, and the flag does not turn for them.
    EXPECT_THAT(result.records.past.names, ElementsAre("Cy"));
    EXPECT_THAT(result.records.today.names, IsEmpty());
    EXPECT_THAT(result.records.future.names, IsEmpty());
    EXPECT_FALSE(result.flagStarts);
}

} // namespace
} // namespace fenra
