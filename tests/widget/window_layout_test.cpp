/*
 * Checks the window's height, the heights of its lists and its width as computed from a
 * LayoutInput, without creating a window. Most tests start from allShown(), change a few lines or
 * lists and compare the result with numbers worked out by hand. Heights come from
 * layoutWindowFor() and widths from layoutWidthFor(), which is also given the smallest width to
 * keep.
 */
#include "gui/window_layout.h"

#include <gtest/gtest.h>

namespace fenra {
namespace {

LayoutInput allShown() {
    LayoutInput input;
    input.showMenu = true;
    input.showBirthdays = true;
    for (LayoutLine& line : input.lines) {
        // Shown, no characters, size 10 and 16 high.
        line = {true, 0, 10, 16};
    }
    return input;
}

TEST(WindowLayoutTest, ListsAreTheirLinesOfTheFontHigh) {
    const struct {
        int lines;
        int fontSize;
        int height;
    } cases[] = {
        {1, 8, 15},  {1, 10, 17}, {1, 12, 20}, {1, 14, 23},
        {2, 10, 35}, {3, 10, 52}, {2, 14, 45}, {0, 14, 10},
    };
    for (const auto& c : cases) {
        LayoutInput input = allShown();
        input.lists[1] = {c.lines, c.fontSize, 96};
        const Layout layout = layoutWindowFor(input);
        // A line takes size * 96 / 72 + 4, and rounding comes after multiplying: two lines at 10
        // are 2 * 17.33 = 34.67, so 35 and not 2 * 17. No lines still give 10.
        EXPECT_EQ(layout.listHeights[1], c.height) << c.lines << " at " << c.fontSize;
        EXPECT_EQ(layout.listHidden[1], c.lines == 0);
    }
}

TEST(WindowLayoutTest, HalvesRoundToTheEvenNeighbour) {
    LayoutInput input = allShown();
    input.lists[0] = {3, 10, 90}; // 3 * (12.5 + 4) = 49.5
    input.lists[1] = {1, 9, 84};  // 10.5 + 4 = 14.5
    const Layout layout = layoutWindowFor(input);
    EXPECT_EQ(layout.listHeights[0], 50);
    EXPECT_EQ(layout.listHeights[1], 14);
}

TEST(WindowLayoutTest, TheHeightCountsListsFrameAndShownLines) {
    LayoutInput input = allShown();
    input.lists = {{{1, 10, 96}, {1, 10, 96}, {2, 10, 96}}};
    // Lists 17 + 17 + 35, three shown lines of 16, and 55 for frame and menu.
    EXPECT_EQ(layoutWindowFor(input).height, 172);
    input.showMenu = false;
    EXPECT_EQ(layoutWindowFor(input).height, 147) << "the menu toggle makes it 25 lower";
    input.showMenu = true;
    input.lines[1].shown = false;
    EXPECT_EQ(layoutWindowFor(input).height, 156);
    // Empty lists count 10 each, hidden or not, and hidden birthdays still count.
    input.showBirthdays = false;
    input.lists = {};
    EXPECT_EQ(layoutWindowFor(input).height, 30 + 55 + 32);
}

TEST(WindowLayoutTest, TheWidthFollowsTheWidestElementInSinglePrecision) {
    const struct {
        std::size_t characters;
        int fontSize;
        int width;
    } cases[] = {
        {30, 10, 251}, // needs 250.5
        {25, 12, 259}, // needs exactly 258.0
        {10, 8, 73},   {10, 14, 115}, {0, 10, 100},
    };
    // Characters * size * factor, then up to the next whole number even from an exact one: 25 * 12
    // * 0.86 is 258.0 and gives 259. Ten characters at 8 need only 73, so the smallest width of
    // 100 stands.
    for (const auto& c : cases) {
        LayoutInput input = allShown();
        input.lines = {};
        input.lines[2] = {true, c.characters, c.fontSize, 16};
        EXPECT_EQ(layoutWidthFor(input, 100), std::max(c.width, 100))
            << c.characters << " at " << c.fontSize;
    }
}

TEST(WindowLayoutTest, ListsCountInTheWidthOnlyWhenBirthdaysAreShown) {
    LayoutInput input = allShown();
    input.lines = {};
    input.listLineWidth = 30;
    input.lists = {{{0, 10, 96}, {1, 12, 96}, {0, 10, 96}}};
    EXPECT_EQ(layoutWidthFor(input, 0), 310) << "30 characters at 12 need 309.6";
    input.showBirthdays = false;
    EXPECT_EQ(layoutWidthFor(input, 112), 112) << "the smallest width stays";
}

// A size halfway between two known ones takes the larger: 9 uses the factor of 10. Sizes beyond
// either end use that of 8 or 14.
TEST(WindowLayoutTest, SizesWithoutAFactorTakeTheNearestOne) {
    EXPECT_FLOAT_EQ(charWidthFactor(8), 0.912f);
    EXPECT_FLOAT_EQ(charWidthFactor(10), 0.835f);
    EXPECT_FLOAT_EQ(charWidthFactor(12), 0.86f);
    EXPECT_FLOAT_EQ(charWidthFactor(14), 0.818f);
    EXPECT_FLOAT_EQ(charWidthFactor(1), 0.912f);
    EXPECT_FLOAT_EQ(charWidthFactor(9), 0.835f);
    EXPECT_FLOAT_EQ(charWidthFactor(11), 0.86f);
    EXPECT_FLOAT_EQ(charWidthFactor(13), 0.818f);
    EXPECT_FLOAT_EQ(charWidthFactor(72), 0.818f);
}

} // namespace
} // namespace fenra
