// The lines of the three birthday lists and the tray tooltip, made from the display records.
#pragma once

#include "data/display_records.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace fenra {

/// Widths in characters (not UTF-8 bytes), as the longest texts of all three records need them.
struct ColumnWidths {
    std::size_t dateWidth = 0;
    std::size_t nameWidth = 0;
    std::size_t ageWidth = 0;

    /// The length of one list line, read by the window layout.
    std::size_t lineWidth() const { return dateWidth + nameWidth + ageWidth; }
};

/// Blanks that fill a text of `length` up to `width`; empty when it is already as wide.
std::string padToColumn(std::size_t length, std::size_t width);

ColumnWidths columnWidthsOf(const DisplayRecords& records);

/// The lines of the past, today and coming lists, in UTF-8. With no birthday at all, the coming
/// list holds "No birthdays near ....".
std::array<std::vector<std::string>, 3> listLinesOf(const DisplayRecords& records,
                                                    const ColumnWidths& widths);

/// "There are no birthdays near", "There is 1 birthday near", "There are 5 birthdays near".
std::string toolTipFor(std::size_t birthdays);

} // namespace fenra
