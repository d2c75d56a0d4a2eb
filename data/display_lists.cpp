/*
 * Turns the past, today and future records into padded text lines and words the tooltip. The
 * widths are measured first, over all three records together, so that the columns line up from one
 * list to the next. listLinesOf therefore expects the widths that columnWidthsOf gave for the same
 * records.
 */
#include "data/display_lists.h"

#include <algorithm>

namespace fenra {

namespace {

constexpr std::size_t ColumnGap = 2;

// Characters of UTF-8 text, so that a fixed-pitch list lines up: every byte but the
// continuation bytes starts one.
std::size_t characterCount(std::string_view text) {
    // The "é" is stored as the bytes C3 A9; A9 masked with C0 gives 80 and is skipped, so the
    // letter counts once.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The member pointer chooses the column, so one loop serves dates, names and ages.
std::size_t longest(const DisplayRecords& records, ColumnTexts ListColumns::*texts) {
    std::size_t length = 0;
    for (const ListColumns* record : {&records.past, &records.today, &records.future}) {
        for (const std::string& text : record->*texts) {
            length = std::max(length, characterCount(text));
        }
    }
    return length;
}

std::size_t paddingOf(std::size_t length, std::size_t width) {
    // The sizes are unsigned, so subtracting without this test would give a huge padding for a
    // text wider than its column.
    return length < width ? width - length : 0;
}

// Each line is built in one string of its final size.
std::vector<std::string> linesOf(const ListColumns& record, const ColumnWidths& widths) {
    std::vector<std::string> lines;
    lines.reserve(record.size());
    // One index reads all three columns, so they must be equally long; whoever adds an entry has
    // to append to each, with an empty age text where none is shown.
    for (std::size_t k = 0; k < record.size(); ++k) {
        const std::string& date = record.dates[k];
        const std::string& name = record.names[k];
        const std::string& age = record.ages[k];
        const std::size_t datePadding = paddingOf(characterCount(date), widths.dateWidth);
        const std::size_t namePadding = paddingOf(characterCount(name), widths.nameWidth);
        std::string& line = lines.emplace_back();
        // The reserve counts bytes while the padding was worked out in characters; the two differ
        // for names with accents.
        line.reserve(date.size() + datePadding + name.size() + namePadding + age.size());
        line.append(date).append(datePadding, ' ').append(name).append(namePadding, ' ');
        line.append(age);
    }
    return lines;
}

} // namespace

std::string padToColumn(std::size_t length, std::size_t width) {
    return std::string(paddingOf(length, width), ' ');
}

ColumnWidths columnWidthsOf(const DisplayRecords& records) {
    ColumnWidths widths;
    // The age width is needed first, because the names get a gap behind them only if at least one
    // age is shown. With "January 10" as the longest date, the date column is 10 + 2 = 12 wide.
    widths.ageWidth = longest(records, &ListColumns::ages);
    widths.dateWidth = longest(records, &ListColumns::dates) + ColumnGap;
    widths.nameWidth =
        longest(records, &ListColumns::names) + (widths.ageWidth > 0 ? ColumnGap : 0);
    return widths;
}

std::array<std::vector<std::string>, 3> listLinesOf(const DisplayRecords& records,
                                                    const ColumnWidths& widths) {
    std::array<std::vector<std::string>, 3> lists = {linesOf(records.past, widths),
                                                     linesOf(records.today, widths),
                                                     linesOf(records.future, widths)};
    // The message goes into the finished list and not into the records, so the column widths do
    // not include it.
    if (lists[0].empty() && lists[1].empty() && lists[2].empty()) {
        lists[2].push_back("No birthdays near ....");
    }
    return lists;
}

std::string toolTipFor(std::size_t birthdays) {
    if (birthdays == 0) {
        return "There are no birthdays near";
    }
    if (birthdays == 1) {
        return "There is 1 birthday near";
    }
    return "There are " + std::to_string(birthdays) + " birthdays near";
}

} // namespace fenra
