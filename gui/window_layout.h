// The arithmetic that sizes the main window to its lines and lists, in the outer sizes of the
// window of Fenra for Windows (title bar, borders and menu bar included).
#pragma once

#include <array>
#include <cstddef>

namespace fenra {

/// Estimated pixels of one character per point of a fixed-pitch font; a size other than 8,
/// 10, 12 or 14 takes the factor of the nearest of them (the larger one at a tie).
float charWidthFactor(int fontSize);

struct LayoutList {
    int lines = 0;
    int fontSize = 10;
    int pixelsPerInch = 96;
};

struct LayoutLine {
    bool shown = false;
    std::size_t characters = 0;
    int fontSize = 10;
    int height = 16;
};

struct LayoutInput {
    bool showMenu = false;
    bool showBirthdays = false;
    /// Date, countdown and moon line.
    std::array<LayoutLine, 3> lines{};
    /// Past, today and coming list.
    std::array<LayoutList, 3> lists{};
    std::size_t listLineWidth = 0;
};

struct Layout {
    std::array<int, 3> listHeights{};
    /// An empty list is hidden; a list with lines is shown when birthdays are shown.
    std::array<bool, 3> listHidden{};
    int height = 0;
    /// The part of the height that stands for the title bar, the borders and the menu bar.
    int frameHeight = 0;
};

inline constexpr int EmptyListHeight = 10;
inline constexpr int FrameWithMenuHeight = 55;
inline constexpr int FrameWithoutMenuHeight = 30;

Layout layoutWindowFor(const LayoutInput& input);
/// The width the estimates need, starting from `smallestWidth`, the width of 0.
int layoutWidthFor(const LayoutInput& input, int smallestWidth);

} // namespace fenra
