/*
 * Checks the countdown line and the day count behind it. The date is cut into day, month and year
 * by character position and compared with a day number for today. The count is positive before the
 * date, 0 on it and negative after it, and counterLineText puts it into words.
 */
#include "core/errors.h"
#include "data/countdown.h"
#include "data/day_number.h"

#include <gtest/gtest.h>

namespace fenra {
namespace {

TEST(CountdownTest, CountsDownToTheDefaultDate) {
    // The 3652 days from 1990 to 2000 are ten times 365 plus the leap days of 1992 and 1996.
    const struct {
        int day;
        int month;
        int year;
        const char* expected;
    } cases[] = {
        {30, 12, 1999, "2 days until the year 2000"},
        {31, 12, 1999, "Tomorrow it is the year 2000!"},
        {1, 1, 2000, "Today it is the year 2000!"},
        {2, 1, 2000, "Yesterday it became the year 2000"},
        {3, 1, 2000, "2 days ago it became the year 2000"},
        {1, 1, 1990, "3652 days until the year 2000"},
    };
    for (const auto& [day, month, year, expected] : cases) {
        EXPECT_EQ(counterLineText("01-01-2000", "the year 2000", dayNumber(day, month, year)),
                  expected);
    }
}

TEST(CountdownTest, ReadsTheDateByCharacterPositions) {
    const int today = dayNumber(1, 3, 2001);
    EXPECT_EQ(countdownDays("29-02-2001", today), 0) << "29 February of 2001 is 1 March";
    EXPECT_EQ(countdownDays("01/03/2001", today), 0) << "the separators are not looked at";
    EXPECT_EQ(countdownDays(" 1- 3-2001", today), 0) << "leading blanks are allowed";
    // A two-digit year is taken as written: the year 99, not 1999.
    EXPECT_EQ(countdownDays("02-03-99", today), dayNumber(2, 3, 99) - today);
    // The day is not checked against the month: day 0 of March is the last of February, one day
    // before today.
    EXPECT_EQ(countdownDays("00-03-2001", today), -1);
    // The fifth digit turns both 01 texts into 010, which reads as 10, hence 10 October 20000.
    EXPECT_EQ(countdownDays("01-01-20000", dayNumber(10, 10, 20000)), 0)
        << "a longer year lends its fifth digit to the day and the month";
}

TEST(CountdownTest, RefusesADateThatIsNoDate) {
    // The month must lie in 1 to 12, and its message tells the user where to choose another date.
    // Text that is no number fails with the plain conversion message.
    const struct {
        const char* counterDate;
        const char* message;
    } cases[] = {
        {"", "'' is not a valid integer value"},
        {"01-01-20x0", "'20x0' is not a valid integer value"},
        {"ab-01-2000", "'ab' is not a valid integer value"},
        {"00-00-0", "The countdown date 00-00-0 has no valid month ('00'). Choose a countdown "
                    "date in the View settings."},
        {"01-13-2000", "The countdown date 01-13-2000 has no valid month ('13'). Choose a "
                       "countdown date in the View settings."},
    };
    for (const auto& [counterDate, message] : cases) {
        try {
            counterLineText(counterDate, "t", 0);
            ADD_FAILURE() << counterDate << " was accepted";
        } catch (const NumberFormatError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

} // namespace
} // namespace fenra
