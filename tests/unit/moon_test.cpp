/*
 * Checks the moon's phase and its line of text, both worked out from a day number alone. dayNumber
 * turns a date into that number, moonPhaseIndex maps it to one of eight phases, and moonLineText
 * gives the short or long wording.
 */
#include "data/day_number.h"
#include "data/moon.h"

#include <climits>
#include <gtest/gtest.h>

namespace fenra {
namespace {

TEST(MoonTest, FindsThePhaseOfTheDay) {
    const struct {
        int day;
        int expectedIndex;
        const char* shortText;
        const char* longText;
    } cases[] = {
        {6, 0, "new moon", "The moon is about invisible"},
        {14, 2, "first-quarter moon", "The moon is already half full"},
        {21, 4, "full moon", "The moon is about full ..."},
        {28, 6, "last-quarter moon", "The moon is half gone already"},
    };
    for (const auto& [day, expectedIndex, shortText, longText] : cases) {
        const int number = dayNumber(day, 1, 2000);
        EXPECT_EQ(moonPhaseIndex(number), expectedIndex) << day << " January 2000";
        EXPECT_EQ(moonLineText(number, true), shortText);
        EXPECT_EQ(moonLineText(number, false), longText);
    }
    // Pins the day count itself, on which the position in the cycle rests.
    EXPECT_EQ(dayNumber(6, 1, 2000), 30568);
}

TEST(MoonTest, ChangesPhaseOnlyAtTheRangeBorders) {
    // r grows by 3.386325 a day: after the first, every phase lasts three or four days, and the
    // eight phases come round in order.
    int phase = moonPhaseIndex(dayNumber(1, 1, 2000));
    // The year starts partway through a phase whose length is unknown. From -100 the count is
    // still negative at the first change, which skips the length check; after that it starts from
    // 0. A cycle of 100 takes 100 / 3.386325, about 29.5 days, so a phase takes about 3.7.
    int runLength = -100;
    for (int number = dayNumber(2, 1, 2000); number < dayNumber(1, 1, 2001); ++number) {
        ++runLength;
        const int next = moonPhaseIndex(number);
        if (next != phase) {
            EXPECT_EQ(next, (phase + 1) % 8) << "day number " << number;
            if (runLength > 0) {
                EXPECT_TRUE(runLength == 3 || runLength == 4) << "day number " << number;
            }
            runLength = 0;
        }
        phase = next;
    }
}

TEST(MoonTest, StaysInTheTableBeforeMay1916) {
    // The position is negative up to number 2 (-8.75 + 2 * 3.386325 is about -1.98), where a plain
    // remainder would give an index below the table. The two extremes would overflow int
    // arithmetic.
    for (const int number : {2, 1, 0, -1, -2, -5902, -1000000, INT_MIN, INT_MAX}) {
        const int phase = moonPhaseIndex(number);
        EXPECT_GE(phase, 0) << number;
        EXPECT_LE(phase, 7) << number;
    }
    // 0 gives a position of -8.75, which is 91 of the cycle: a waning crescent.
    EXPECT_EQ(moonPhaseIndex(0), 7);
    EXPECT_EQ(moonLineText(0, false), "The moon is nearly gone");
}

} // namespace
} // namespace fenra
