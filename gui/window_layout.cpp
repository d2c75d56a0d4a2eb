/*
 * Computes the main window's height and width from font sizes, line counts and visible parts,
 * without touching a widget. layoutWindowFor adds up lists, frame and shown lines; layoutWidthFor
 * starts from a smallest width and only ever widens it, using charWidthFactor to estimate text
 * widths.
 */
#include "gui/window_layout.h"

#include <cmath>
#include <cstdlib>

namespace fenra {

namespace {

struct SizeFactor {
    int size;
    float factor;
};
constexpr std::array<SizeFactor, 4> Factors = {
    {{8, 0.912f}, {10, 0.835f}, {12, 0.86f}, {14, 0.818f}}};

// Rounded to single precision before it is compared, as Fenra for Windows did.
float neededWidth(double product) {
    return static_cast<float>(product);
}

int listHeight(const LayoutList& list) {
    // Points become pixels, plus 4 per line: size 12 at 96 per inch gives 16 + 4 = 20, so five
    // lines take 100.
    const double perLine = list.fontSize * static_cast<double>(list.pixelsPerInch) / 72.0 + 4.0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint(list.lines * perLine));
}

void widen(int& width, float needed) {
    if (static_cast<float>(width) < needed) {
        // Cuts the fraction and adds one, so 167.0 gives 168.
        width = static_cast<int>(needed) + 1;
    }
}

} // namespace

float charWidthFactor(int fontSize) {
    const SizeFactor* nearest = &Factors[0];
    for (const SizeFactor& candidate : Factors) {
        // On a tie the later entry wins: size 9 takes the factor of 10, 0.835.
        if (std::abs(candidate.size - fontSize) <= std::abs(nearest->size - fontSize)) {
            nearest = &candidate;
        }
    }
    return nearest->factor;
}

Layout layoutWindowFor(const LayoutInput& input) {
    Layout layout;
    int height = 0;
    for (std::size_t k = 0; k < input.lists.size(); ++k) {
        const LayoutList& list = input.lists[k];
        layout.listHidden[k] = list.lines == 0;
        // A hidden list still adds EmptyListHeight to the total.
        layout.listHeights[k] = list.lines == 0 ? EmptyListHeight : listHeight(list);
        height += layout.listHeights[k];
    }
    layout.frameHeight = input.showMenu ? FrameWithMenuHeight : FrameWithoutMenuHeight;
    height += layout.frameHeight;
    for (const LayoutLine& line : input.lines) {
        if (line.shown) {
            height += line.height;
        }
    }
    layout.height = height;
    return layout;
}

int layoutWidthFor(const LayoutInput& input, int smallestWidth) {
    int width = smallestWidth;
    for (const LayoutLine& line : input.lines) {
        if (line.shown) {
            widen(width, neededWidth(static_cast<double>(line.characters) * line.fontSize *
                                     charWidthFactor(line.fontSize)));
        }
    }
    if (input.showBirthdays) {
        for (const LayoutList& list : input.lists) {
            widen(width, neededWidth(static_cast<double>(charWidthFactor(list.fontSize)) *
                                     static_cast<double>(input.listLineWidth) * list.fontSize));
        }
    }
    return width;
}

} // namespace fenra
