/*
 * Scans the birthday database together with address book people and checks the lists, the tool tip
 * and the flag. The three lists hold past days, today and coming days, in that order. SetUp writes
 * a small database and the settings; most tests then go through scan(), which fixes today at 31
 * December 2000 so that the window crosses a year's end. Tests that need another day call
 * scanBirthdays themselves. Ages count to the year in which the birthday falls, not to the year of
 * today.
 */
#include "data/birthday_scan.h"
#include "data/database.h"
#include "data/day_number.h"
#include "tests/support/database_fixture.h"
#include "tests/support/dates.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <vector>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using test::dateOf;

class AddressBookScanTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The empty line for 2 December takes out the default database's sample entry. The \xE9 is
        // a single byte in the file, while the lists are expected to show the letter in UTF-8.
        test::writeDatabaseWith({emptyDayLine(12, 2), emptyDayLine(12, 30) + "Cy (1970)",
                                 emptyDayLine(1, 2) + "Fay (1999),Jos\xE9 ()"});
        settings.lookBack = 2;
        settings.lookForward = 3;
        settings.showAge = true;
        settings.shortDate = true;
    }

    // With the settings of SetUp the window runs from 29 December to 3 January, so a person on 4
    // January falls outside.
    ScanResult scan(const std::vector<AddressBookPerson>& people, bool turningAllowed = true) {
        ScanResult result;
        scanBirthdays(DatabaseFile, people, dateOf(31, 12, 2000), test::EnglishNames, settings,
                      turningAllowed, result);
        return result;
    }

    ScanSettings settings;
};

TEST_F(AddressBookScanTest, PeopleAreMergedInAtTheirDaysAcrossTheYear) {
    const ScanResult result = scan({{"\u674E Wei", 1980, 1, 1, {}},
                                    {"Ann", 0, 12, 29, {}},
                                    {"Zed", 1990, 1, 2, {}},
                                    {"Bo", 1970, 12, 30, {}},
                                    {"Outside", 1970, 1, 4, {}}});
    EXPECT_THAT(result.listLines[0], ElementsAre("29-12  Ann    ", "30-12  Cy     30 years old",
                                                 "30-12  Bo     30 years old"));
    EXPECT_THAT(result.listLines[1], IsEmpty());
    EXPECT_THAT(result.listLines[2],
                ElementsAre("1-1    \u674E Wei  21 years old", "2-1    Fay    2 years old",
                            "2-1    Jos\u00E9   ", "2-1    Zed    11 years old"));
    // Three past and four coming birthdays make 7.
    EXPECT_EQ(result.toolTip, "There are 7 birthdays near");
}

TEST_F(AddressBookScanTest, APersonOfTheFileOrAnotherBookOnTheSameDayShowsOnce) {
    const struct {
        const char* name;
        int month;
        int day;
        std::size_t shown;
    } cases[] = {
        {"Cy", 12, 30, 3},      {"cy ", 12, 30, 3}, {"  FAY", 1, 2, 3},
        {"jos\u00E9", 1, 2, 3}, {"Cy", 12, 29, 4},  {"Cyril", 12, 30, 4},
    };
    for (const auto& c : cases) {
        const ScanResult result =
            scan({{c.name, 1970, c.month, c.day, {}}, {c.name, 1971, c.month, c.day, {}}});
        EXPECT_EQ(result.records.past.size() + result.records.future.size(), c.shown) << c.name;
    }
}

TEST_F(AddressBookScanTest, ANearPersonTurnsTheFlagOnlyWhileTurningIsAllowed) {
    settings.flagDaysBefore = 1;
    // With the other birthdays gone, the person alone can start the flag. One day ahead reaches 1
    // January, but neither 2 January nor the past 30 December.
    test::writeDatabaseWith({emptyDayLine(12, 2)});
    const std::vector<AddressBookPerson> tomorrow = {{"Em", 2000, 1, 1, {}}};
    EXPECT_TRUE(scan(tomorrow).flagStarts);
    EXPECT_FALSE(scan(tomorrow, false).flagStarts);
    EXPECT_FALSE(scan({{"Em", 2000, 1, 2, {}}}).flagStarts);
    EXPECT_FALSE(scan({{"Em", 2000, 12, 30, {}}}).flagStarts);
}

// In 2001, without a leap day, both birthdays fall on 1 March. The window is today alone, so they
// must be in the middle list, still labelled 29-2.
TEST_F(AddressBookScanTest, TheTwentyNinthOfFebruaryFallsAsTheFilesDoes) {
    settings.lookBack = 0;
    settings.lookForward = 0;
    test::writeDatabaseWith({emptyDayLine(12, 2), emptyDayLine(2, 29) + "Leap ()"});
    ScanResult result;
    scanBirthdays(DatabaseFile, std::vector<AddressBookPerson>{{"Card", 0, 2, 29, {}}},
                  dateOf(1, 3, 2001), test::EnglishNames, settings, true, result);
    EXPECT_THAT(result.listLines[1], ElementsAre("29-2  Leap ", "29-2  Card "));
}

// The month-end lines from the end of January to the start of December.
std::string toDecember() {
    std::string lines;
    // Eleven lines, for January to November, so that what follows stands in December.
    for (int month = 1; month < 12; ++month) {
        lines += "\f\r\n";
    }
    return lines;
}

TEST_F(AddressBookScanTest, EachListTakesLastYearThenThisYearThenNextYear) {
    const std::vector<std::string> aroundNewYear = {
        emptyDayLine(12, 2), emptyDayLine(12, 30) + "Cy (1970)", emptyDayLine(12, 31) + "Di (1960)",
        emptyDayLine(1, 1) + "Em (2000)", emptyDayLine(2, 29) + "Leap (1980)"};
    // "di" is the file's Di with another year. The expected 40 years in 2000 come from the file's
    // 1960; the book's 1950 would give 50.
    const std::vector<AddressBookPerson> people = {
        {"Ann", 1990, 1, 1, {}}, {"di", 1950, 12, 31, {}}, {"Card", 0, 2, 29, {}}};
    // The rows pin the order in which the years are joined. Looking back 4 days from 2 January
    // 2001 starts at 29 December, so Cy turned 30 in 2000 and Em 1 in 2001. Looking 366 days ahead
    // from 28 February 2001 ends on 1 March 2002, so Leap appears twice, at 21 and 22. In the last
    // row the file's Ann, after the line "broken", is not expected, but the book's Card is, at
    // 2000 - 1990 = 10.
    const struct {
        const char* name;
        std::string
            file; // the bytes of fenra.fdb; the default layout with `aroundNewYear` if empty
        std::vector<AddressBookPerson> people;
        LocalDateTime today;
        int lookBack;
        int lookForward;
        std::vector<std::string> past, now, coming;
    } cases[] = {
        {"looking back over 1 January",
         "",
         people,
         dateOf(2, 1, 2001),
         4,
         0,
         {"30-12  Cy   30 years old", "31-12  Di   40 years old", "1-1    Em   1 years old",
          "1-1    Ann  11 years old"},
         {},
         {}},
        {"looking ahead over 31 December",
         "",
         people,
         dateOf(30, 12, 2000),
         0,
         2,
         {},
         {"30-12  Cy   30 years old"},
         {"31-12  Di   40 years old", "1-1    Em   1 years old", "1-1    Ann  11 years old"}},
        {"a window of this and next year's 29 February, both on 1 March",
         "",
         people,
         dateOf(28, 2, 2001),
         0,
         366,
         {},
         {},
         {"29-2   Leap  21 years old", "29-2   Card  ", "30-12  Cy    31 years old",
          "31-12  Di    41 years old", "1-1    Em    2 years old", "1-1    Ann   12 years old",
          "29-2   Leap  22 years old", "29-2   Card  "}},
        {"a header without its end line",
         "!one\r\n!two\r\nJanuari,  1:Em (2000)\r\nJanuari,  2:\r\n\f\r\n",
         {{"em", 1990, 1, 1, {}}},
         dateOf(31, 12, 2000),
         0,
         1,
         {},
         {},
         {"1-1  Em  1 years old"}},
        {"a year that stops at its first line keeps its people",
         "\f\r\nbroken\r\nJanuari,  1:Ann (1990)\r\n" + toDecember() + "Desember, 999:\r\n",
         {{"Card", 1990, 1, 1, {}}},
         dateOf(1, 1, 2000),
         1,
         9,
         {},
         {"1-1  Card  10 years old"},
         {}},
    };
    for (const auto& c : cases) {
        if (c.file.empty()) {
            test::writeDatabaseWith(aroundNewYear);
        } else {
            test::writeBytes(DatabaseFile, c.file);
        }
        settings.lookBack = c.lookBack;
        settings.lookForward = c.lookForward;
        ScanResult result;
        scanBirthdays(DatabaseFile, c.people, c.today, test::EnglishNames, settings, true, result);
        EXPECT_EQ(result.listLines[0], c.past) << c.name;
        EXPECT_EQ(result.listLines[1], c.now) << c.name;
        EXPECT_EQ(result.listLines[2], c.coming) << c.name;
    }
}

} // namespace
} // namespace fenra
