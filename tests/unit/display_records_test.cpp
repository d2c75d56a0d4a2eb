/*
 * Checks the way of a birthday from its entry text to the lines of the window. An entry is split
 * into date, name and age and goes into the past, today or future record, depending on the day
 * numbers. The column widths are then measured over the three records together, and the lines are
 * padded to them. The records hold UTF-8, so widths count characters.
 */
#include "data/display_lists.h"
#include "data/display_records.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

struct Entry {
    std::string date;
    std::string name;
    std::string age;
    bool operator==(const Entry&) const = default;
};

void add(ListColumns& record, std::string date, std::string name, std::string age) {
    record.dates.push_back(std::move(date));
    record.names.push_back(std::move(name));
    record.ages.push_back(std::move(age));
}

// The check on the size does not end the function, so the size is tested again before index 0 is
// read; a wrong count then gives an empty Entry.
Entry onlyEntryOf(const ListColumns& record) {
    EXPECT_EQ(record.size(), 1u);
    return record.size() == 1 ? Entry{record.dates[0], record.names[0], record.ages[0]} : Entry{};
}

// The first flag of the format turns the age on and the second selects the numeric date, such as
// 2-12. Where a year is recognised, the blanks before "(" go, and the closing parenthesis may be
// missing.
TEST(AddBirthdayEntryTest, SplitsAnEntryIntoDateNameAndAge) {
    const struct {
        const char* entry;
        EntryFormat format;
        Entry expected;
    } cases[] = {
        {"Tobrin (1975)", {true, false}, {"December 2", "Tobrin", "25 years old"}},
        {"Tobrin (1975)", {false, false}, {"December 2", "Tobrin", ""}},
        {"Tobrin (1975)", {true, true}, {"2-12", "Tobrin", "25 years old"}},
        // An empty or "0" year keeps the blank before "(" in the name.
        {"Ann ()", {true, false}, {"December 2", "Ann ", ""}},
        {"Ann (0)", {true, false}, {"December 2", "Ann ", ""}},
        // A bare positive number is a year, and also the name.
        {"1975", {true, false}, {"December 2", "1975", "25 years old"}},
        {"Bo ( 1990)", {true, false}, {"December 2", "Bo", "10 years old"}},
        // A year text that is no positive number leaves the entry whole.
        {"Cy (abc)", {true, false}, {"December 2", "Cy (abc)", ""}},
        {"Cy (-5)", {true, false}, {"December 2", "Cy (-5)", ""}},
        {"Di\tEm (1980)", {true, false}, {"December 2", "Di Em", "20 years old"}},
        {"Di\t(x)", {true, false}, {"December 2", "Di (x)", ""}},
        {"Fay   (1999", {true, false}, {"December 2", "Fay", "1 years old"}},
        // The file's Windows-1252 becomes the records' UTF-8.
        {"Jos\xE9 \x80 (1975)", {true, false}, {"December 2", "Jos\u00E9 \u20AC", "25 years old"}},
    };
    for (const auto& c : cases) {
        DisplayRecords records;
        // The numbers are the year, the year offset, today's day number, the birthday's day
        // number, the month and the day. As 101 is after 100 the entry lands in future, and 1975
        // gives 2000 + 0 - 1975 = 25.
        addBirthdayEntry(records, c.format, c.entry, {2000, 0, 100, 101, 12, 2});
        EXPECT_EQ(onlyEntryOf(records.future), c.expected) << c.entry;
    }
}

TEST(AddBirthdayEntryTest, TheDayNumbersChooseTheRecordAndTheOffsetTheAge) {
    DisplayRecords records;
    const EntryFormat format{true, false};
    // The offset moves the year in which the birthday falls: 2001 - 1 - 1990 = 10 for last
    // December, and 2000 + 1 - 1990 = 11 for the coming January below. Day number 99 lies before
    // today's 100, which makes this one past.
    addBirthdayEntry(records, format, "Past (1990)", {2001, -1, 100, 99, 12, 31});
    addBirthdayEntry(records, format, "Now (1990)", {2001, 0, 100, 100, 1, 1});
    addBirthdayEntry(records, format, "Next (1990)", {2000, 1, 100, 101, 1, 1});
    EXPECT_EQ(onlyEntryOf(records.past), (Entry{"December 31", "Past", "10 years old"}));
    EXPECT_EQ(onlyEntryOf(records.today), (Entry{"January 1", "Now", "11 years old"}));
    EXPECT_EQ(onlyEntryOf(records.future), (Entry{"January 1", "Next", "11 years old"}));

    clearDisplayBuffers(records);
    EXPECT_EQ(records.past.size() + records.today.size() + records.future.size(), 0u);
    EXPECT_TRUE(records.past.names.empty());
    EXPECT_TRUE(records.future.ages.empty());
}

// The name is UTF-8 already and goes in unchanged, even with letters that Windows-1252 lacks. A
// year of 0 means that it is unknown and gives no age.
TEST(AddBirthdayEntryTest, AnAddressBookPersonIsShownAsAnEntryOfTheFileWouldBe) {
    const struct {
        int year;
        EntryFormat format;
        Entry expected;
    } cases[] = {
        {1975, {true, false}, {"December 2", "\u0141ucja \u674E", "25 years old"}},
        {1975, {false, true}, {"2-12", "\u0141ucja \u674E", ""}},
        {0, {true, false}, {"December 2", "\u0141ucja \u674E", ""}},
    };
    for (const auto& c : cases) {
        DisplayRecords records;
        addPersonEntry(records, c.format, "\u0141ucja \u674E", c.year, {2000, 0, 100, 101, 12, 2});
        EXPECT_EQ(onlyEntryOf(records.future), c.expected) << c.year;
    }
}

// Day number 90 is before 100, so the entries collect in past, in the order they were added.
TEST(AddBirthdayEntryTest, KeepsEveryEntryBeyondFifty) {
    DisplayRecords records;
    for (int k = 0; k < 120; ++k) {
        addBirthdayEntry(records, {}, std::string("P").append(std::to_string(k)),
                         {2000, 0, 100, 90, 1, 1});
    }
    ASSERT_EQ(records.past.size(), 120u);
    EXPECT_EQ(records.past.names[119], "P119");
}

TEST(DisplayListsTest, PadToColumnFillsUpToTheWidth) {
    EXPECT_EQ(padToColumn(3, 6), "   ");
    EXPECT_EQ(padToColumn(6, 6), "");
    // A text wider than its column gets no padding; the difference must not wrap around below
    // zero.
    EXPECT_EQ(padToColumn(9, 6), "");
    EXPECT_EQ(padToColumn(0, 2), "  ");
}

TEST(DisplayListsTest, ColumnsAreAsWideAsTheLongestTextOfAllThreeLists) {
    DisplayRecords records;
    add(records.past, "December 31", "Bo", "");
    add(records.today, "January 1", "Alexander", "7 years old");
    add(records.future, "January 2", "Cy ", "");
    const ColumnWidths widths = columnWidthsOf(records);
    // The longest date, "December 31", has 11 characters and gets a gap of 2. "Alexander" gives 9
    // + 2 = 11 likewise, while the ages come last and get no gap: 13 + 11 + 11 = 35.
    EXPECT_EQ(widths.dateWidth, 13u);
    EXPECT_EQ(widths.nameWidth, 11u);
    EXPECT_EQ(widths.ageWidth, 11u);
    EXPECT_EQ(widths.lineWidth(), 35u);
    const auto lists = listLinesOf(records, widths);
    // The lists come in the order past, today, future. A line without an age ends after the padded
    // name, at 13 + 11 = 24 characters.
    EXPECT_THAT(lists[0], ElementsAre("December 31  Bo         "));
    EXPECT_THAT(lists[1], ElementsAre("January 1    Alexander  7 years old"));
    EXPECT_THAT(lists[2], ElementsAre("January 2    Cy         "));
}

TEST(DisplayListsTest, WithoutAgesTheNameColumnGetsNoGap) {
    DisplayRecords records;
    add(records.today, "December 2", "Ann ", "");
    add(records.today, "December 2", "Tobrin", "");
    const ColumnWidths widths = columnWidthsOf(records);
    // The gap after the name separates it from the age, so without ages the width is just the 6
    // characters of "Tobrin".
    EXPECT_EQ(widths.nameWidth, 6u);
    EXPECT_EQ(widths.ageWidth, 0u);
    EXPECT_THAT(listLinesOf(records, widths)[1],
                ElementsAre("December 2  Ann   ", "December 2  Tobrin"));
}

TEST(DisplayListsTest, ColumnsCountCharactersNotBytes) {
    DisplayRecords records;
    // This name has 5 characters but 8 bytes in UTF-8. Counting bytes would pad "Bob" with five
    // blanks where two are right.
    add(records.today, "May 1", "\u00C5sa \u674E", "");
    add(records.today, "May 1", "Bob", "");
    EXPECT_THAT(listLinesOf(records, columnWidthsOf(records))[1],
                ElementsAre("May 1  \u00C5sa \u674E", "May 1  Bob  "));
}

TEST(DisplayListsTest, NoBirthdaysGiveOneLineInTheComingList) {
    const DisplayRecords none;
    const auto lists = listLinesOf(none, columnWidthsOf(none));
    EXPECT_TRUE(lists[0].empty());
    EXPECT_TRUE(lists[1].empty());
    // The message goes into the last list, so an empty result still shows one line.
    EXPECT_THAT(lists[2], ElementsAre("No birthdays near ...."));
}

TEST(DisplayListsTest, TheToolTipCountsTheBirthdays) {
    EXPECT_EQ(toolTipFor(0), "There are no birthdays near");
    // One birthday takes the singular; 0 has a sentence of its own.
    EXPECT_EQ(toolTipFor(1), "There is 1 birthday near");
    EXPECT_EQ(toolTipFor(2), "There are 2 birthdays near");
    EXPECT_EQ(toolTipFor(51), "There are 51 birthdays near");
}

} // namespace
} // namespace fenra
