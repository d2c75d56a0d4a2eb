/*
 * Checks the serial day number of a date, which is 0 on 28 April 1916 and grows by one a day.
 * Known values and differences come first, then a day-by-day comparison over 900 years, then dates
 * that no calendar has. The last test covers wholePart, which cuts off decimals with a small
 * tolerance.
 */
#include "data/day_number.h"

#include <climits>
#include <gtest/gtest.h>

namespace fenra {
namespace {

struct Date {
    int day;
    int month;
    int year;
};

TEST(DayNumberTest, GivesTheSerialNumberOfADate) {
    // Dates before the zero day are negative. A day past the end of its month runs on, so 29
    // February 2001 has the same 30988 as 1 March.
    const struct {
        Date date;
        int expected;
    } cases[] = {
        {{28, 4, 1916}, 0},    {{1, 1, 2000}, 30563},   {{2, 12, 1975}, 21767},
        {{1, 3, 2001}, 30988}, {{29, 2, 2001}, 30988},  {{31, 12, 1999}, 30562},
        {{1, 1, 1970}, 19606}, {{22, 12, 2026}, 40415}, {{1, 3, 1900}, -5902},
    };
    for (const auto& [date, expected] : cases) {
        EXPECT_EQ(dayNumber(date.day, date.month, date.year), expected)
            << date.day << "-" << date.month << "-" << date.year;
    }
}

TEST(DayNumberTest, DifferencesCountTheDaysBetween) {
    EXPECT_EQ(dayNumber(1, 1, 2000) - dayNumber(31, 12, 1999), 1);
    EXPECT_EQ(dayNumber(1, 3, 2000) - dayNumber(28, 2, 2000), 2) << "2000 is a leap year";
    EXPECT_EQ(dayNumber(1, 3, 1900) - dayNumber(28, 2, 1900), 1) << "1900 is not";
    EXPECT_EQ(dayNumber(1, 1, 2001) - dayNumber(1, 1, 2000), 366);
    EXPECT_EQ(dayNumber(1, 13, 2000), dayNumber(1, 1, 2001)) << "month 13 is the next January";
}

TEST(DayNumberTest, IsTheJulianDayNumberOverManyYears) {
    // 1 March 1600 is Julian Day 2305508; count on day by day through the leap-year rules.
    int expected = 2305508 - 2420982;
    // The counting year starts in March, which puts the leap day at its end. Index 0 is month 3
    // and index 10 is (10 + 2) % 12 + 1 = 1; January and February therefore belong to the next
    // calendar year.
    const int monthDays[] = {31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 28};
    for (int year = 1600; year < 2500; ++year) {
        for (int index = 0; index < 12; ++index) {
            const int month = (index + 2) % 12 + 1;
            const int calendarYear = month <= 2 ? year + 1 : year;
            int days = monthDays[index];
            const bool leap =
                (calendarYear % 4 == 0 && calendarYear % 100 != 0) || calendarYear % 400 == 0;
            if (month == 2 && leap) {
                days = 29;
            }
            for (int day = 1; day <= days; ++day) {
                // Stopping at the first wrong day keeps one error from being reported for hundreds
                // of thousands of days.
                ASSERT_EQ(dayNumber(day, month, calendarYear), expected)
                    << day << "-" << month << "-" << calendarYear;
                ++expected;
            }
        }
    }
}

TEST(DayNumberTest, IsDefinedForWhatACountdownDateCanHold) {
    // The sanitizer build turns any undefined step here into a failure.
    const Date odd[] = {{0, 0, 0}, {31, 0, 2000},  {1, 14, 2000},  {1, 99, 9999},
                        {1, 1, 0}, {99, 12, 9999}, {1, -5, -2000}, {0, 1, 1000000}};
    // The limits of int are tested apart from this table: day + 1 would overflow for INT_MAX, and
    // a result held at the limit cannot grow by one.
    for (const auto& [day, month, year] : odd) {
        EXPECT_EQ(dayNumber(day + 1, month, year), dayNumber(day, month, year) + 1)
            << "the day counts on linearly in " << day << "-" << month << "-" << year;
    }
    EXPECT_EQ(dayNumber(1, 1, INT_MAX), INT_MAX) << "held at the limit";
    EXPECT_EQ(dayNumber(INT_MAX, INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(dayNumber(INT_MIN, INT_MIN, INT_MIN), INT_MIN);
}

TEST(WholePartTest, ToleratesDecimalProductsJustBelowAWholeNumber) {
    EXPECT_EQ(wholePart(4.0 * 30.6), 122);
    EXPECT_EQ(wholePart(1999.0 * 365.25), 730134);
    // Plain truncation would give 28 here. A value 0.0001 short of a whole number still counts as
    // that number, one 0.0002 short does not.
    EXPECT_EQ(wholePart(0.29 * 100.0), 29) << "28.999999999999996 in floating point";
    EXPECT_EQ(wholePart(2.9999), 3);
    EXPECT_EQ(wholePart(2.9998), 2);
}

} // namespace
} // namespace fenra
