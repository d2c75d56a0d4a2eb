/*
 * Checks the split of a countdown date into day, month and year texts and the joining of the
 * three. The split goes by position and looks at neither the separators nor the digits.
 */
#include "data/counter_date.h"

#include <gtest/gtest.h>

namespace fenra {
namespace {

TEST(CounterDateTest, SplitsIntoDayMonthAndYearTexts) {
    struct Case {
        const char* date;
        const char* day;
        const char* month;
        const char* year;
    };
    // Parts that the text is too short for come out empty. Whatever follows four year characters
    // is also appended to day and month, so 1234 after 2000 turns 01 into 011234.
    const Case cases[] = {
        {"01-01-2000", "01", "01", "2000"},
        {"31/12/99", "31", "12", "99"},
        {" 7-00-0", " 7", "00", "0"},
        {"", "", "", ""},
        {"1", "1", "", ""},
        {"01-0", "01", "0", ""},
        {"01-01-20001234", "011234", "011234", "20001234"},
    };
    for (const auto& c : cases) {
        const CounterDateTexts texts = splitCounterDate(c.date);
        EXPECT_EQ(texts.day, c.day) << c.date;
        EXPECT_EQ(texts.month, c.month) << c.date;
        EXPECT_EQ(texts.year, c.year) << c.date;
    }
}

TEST(CounterDateTest, ComposesWithTwoDigitDayAndMonthAndTheYearAsTyped) {
    EXPECT_EQ(composeCounterDate(1, 1, "2000"), "01-01-2000");
    EXPECT_EQ(composeCounterDate(31, 12, "99"), "31-12-99");
    EXPECT_EQ(composeCounterDate(0, 0, "0"), "00-00-0");
    EXPECT_EQ(composeCounterDate(10, 10, "20ab"), "10-10-20ab");
}

} // namespace
} // namespace fenra
