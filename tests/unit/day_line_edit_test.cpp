/*
 * Checks the text edits on a single day line, without a file. An entry is added with its year in
 * parentheses and removed by its list text, which is the entry without the parenthesised part. The
 * last test covers the question whether a line belongs to a given month and day.
 */
#include "data/day_line_edit.h"

#include <gtest/gtest.h>

namespace fenra {
namespace {

TEST(AppendEntryTest, GoesAtTheEndAfterACommaWhenTheLineHasEntries) {
    EXPECT_EQ(appendEntry("Februari, 29:", "Ann", ""), "Februari, 29:Ann ()");
    EXPECT_EQ(appendEntry("December,  2:Tobrin (1975)", "Zoe", "2001"),
              "December,  2:Tobrin (1975),Zoe (2001)");
}

// The list text must equal that of a whole entry, blank included, so "Marie " does not hit "Anne
// Marie (1)". Of two equal names the first goes, and a line without a match comes back unchanged.
// The last entry takes the comma before it along.
TEST(RemoveEntryTest, TakesOneAdjacentCommaAlong) {
    struct Case {
        const char* line;
        const char* listText;
        const char* expected;
    };
    const Case cases[] = {
        {"December,  2:Tobrin (1975)", "Tobrin ", "December,  2:"},
        {"May,  1:A (1),B (2),C (3)", "A ", "May,  1:B (2),C (3)"},
        {"May,  1:A (1),B (2),C (3)", "B ", "May,  1:A (1),C (3)"},
        {"May,  1:A (1),B (2),C (3)", "C ", "May,  1:A (1),B (2)"},
        {"May,  1:A (1),A (2)", "A ", "May,  1:A (2)"},
        {"May,  1:Anne Marie (1),Marie (2)", "Marie ", "May,  1:Anne Marie (1)"},
        {"May,  1:Jan de Vries (1),Jan (2)", "Jan ", "May,  1:Jan de Vries (1)"},
        {"May,  1:ann (1),Ann (2)", "Ann ", "May,  1:ann (1)"},
        {"May,  1:Anne Marie (1)", "Marie ", "May,  1:Anne Marie (1)"},
        {"May,  1:", "Marie ", "May,  1:"},
        {"\f", "\f", "\f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(removeEntry(c.line, c.listText), c.expected) << c.line << " - " << c.listText;
    }
}

TEST(IsDayLineOfTest, ComparesTheMonthExactlyAndTheDayAsANumber) {
    EXPECT_TRUE(isDayLineOf("Februari, 29:Ann ()", "Februari", 29));
    EXPECT_TRUE(isDayLineOf("December,  2:Tobrin (1975)", "December", 2));
    EXPECT_FALSE(isDayLineOf("December,  2:", "december", 2));
    EXPECT_FALSE(isDayLineOf("December, 12:", "December", 2));
    EXPECT_FALSE(isDayLineOf("December, xx:", "December", 0)) << "a day part that is no number";
    // Without a colon the line has no day part, even though the digits are there.
    EXPECT_FALSE(isDayLineOf("December,  2", "December", 2));
    EXPECT_FALSE(isDayLineOf("\f", "\f", 0));
}

} // namespace
} // namespace fenra
