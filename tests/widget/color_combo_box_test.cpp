/*
 * Checks the colour drop-down from three sides: where items land, which item is selected, and
 * which pixels get drawn. Colours are numbers with blue in the high byte and red in the low one,
 * so 0xFF is red and 0x800000 is navy, and sorting by colour compares these numbers. The list
 * tests fill a box through addAll and read it back row by row with namesOf. The drawing tests
 * paint item 0 into an image with drawItem, which measures the swatch and the text from the
 * pixels.
 */
#include "widgets/color_combo_box.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace fenra {
namespace {

using Colors = std::vector<std::pair<std::string, std::int32_t>>;

QStringList namesOf(const ColorComboBox& combo) {
    QStringList names;
    for (int i = 0; i < combo.count(); ++i) {
        names << combo.itemText(i);
    }
    return names;
}

// Items go in one by one in the order given, which matters because equal items are expected to
// keep that order.
void addAll(ColorComboBox& combo, const Colors& colors) {
    for (const auto& [name, color] : colors) {
        combo.addColor(name, color);
    }
}

// Listed in neither colour nor name order, so both sorts have to move items.
const Colors SixteenColors = {
    {"Red", 0x0000FF},   {"Blue", 0xFF0000},   {"Green", 0x008000},  {"Black", 0x000000},
    {"White", 0xFFFFFF}, {"Yellow", 0x00FFFF}, {"Maroon", 0x000080}, {"Purple", 0x800080},
    {"Olive", 0x008080}, {"Silver", 0xC0C0C0}, {"Gray", 0x808080},   {"Lime", 0x00FF00},
    {"Navy", 0x800000},  {"Teal", 0x808000},   {"Aqua", 0xFFFF00},   {"Fuchsia", 0xFF00FF}};

TEST(ColorComboBoxTest, AddColorPlacesEachItemAsTheOrderAsks) {
    using Order = ColorComboBox::SortOrder;
    struct Case {
        Order order;
        Colors added;
        QStringList shown;
    };
    // Colours compare as signed numbers: INT32_MIN comes before 0, where an unsigned comparison
    // would put it last. Equal colours keep the order they were added in, as Red and Scarlet do.
    // In the accented case the names are single bytes that come out as Unicode. Both accented
    // names follow "Zinc", and 'c' before 't' decides between them, so \xE9 and \xC9 count as the
    // same letter; by plain bytes \xC9 would come first.
    const std::vector<Case> cases = {
        {Order::ByColor,
         {{"Red", 0x0000FF}, {"Blue", 0xFF0000}, {"Black", 0x000000}},
         {"Black", "Red", "Blue"}},
        {Order::ByColor,
         {{"Red", 0xFF}, {"Scarlet", 0xFF}, {"Black", 0}},
         {"Black", "Red", "Scarlet"}},
        {Order::ByColor, {{"Zero", 0}, {"High bit", INT32_MIN}}, {"High bit", "Zero"}},
        {Order::ByText, {{"Blue", 1}, {"blue", 2}, {"Aqua", 3}}, {"Aqua", "Blue", "blue"}},
        {Order::ByText,
         {{"\xC9tang", 1},
          {"Zinc", 2},
          {"\xE9"
           "cru",
           3}},
         {"Zinc", "\u00e9cru", "\u00c9tang"}},
        {Order::Unsorted, {{"Red", 0xFF}, {"Black", 0}, {"Aqua", 3}}, {"Red", "Black", "Aqua"}},
        {Order::ByColor,
         SixteenColors,
         {"Black", "Maroon", "Red", "Green", "Olive", "Lime", "Yellow", "Navy", "Purple", "Teal",
          "Gray", "Silver", "Blue", "Fuchsia", "Aqua", "White"}},
    };
    for (const Case& c : cases) {
        ColorComboBox combo;
        // Set before the items are added, so that addColor itself has to find each place. Set
        // afterwards, this would test the re-sort instead.
        combo.setSortOrder(c.order);
        addAll(combo, c.added);
        EXPECT_EQ(namesOf(combo), c.shown);
        // A plain QComboBox makes the first item added to an empty list current; this box must
        // stay at -1.
        EXPECT_EQ(combo.selectedColor(), -1) << "adding selects nothing";
    }
}

TEST(ColorComboBoxTest, SortingIsStableAndKeepsTheSelectedColor) {
    using Order = ColorComboBox::SortOrder;
    struct Case {
        Order from;
        Colors added;
        std::int32_t selected;
        Order to;
        QStringList shown;
    };
    // In the first case "a" is selected in row 1 and ends in row 2, behind the two equal colours
    // "b" and "c", which keep their order. The last case changes to Unsorted, which leaves the
    // rows as they stand.
    const std::vector<Case> cases = {
        {Order::Unsorted,
         {{"b", 0xFF}, {"a", 0x800000}, {"c", 0xFF}},
         0x800000,
         Order::ByColor,
         {"b", "c", "a"}},
        {Order::ByColor,
         SixteenColors,
         0x800000,
         Order::ByText,
         {"Aqua", "Black", "Blue", "Fuchsia", "Gray", "Green", "Lime", "Maroon", "Navy", "Olive",
          "Purple", "Red", "Silver", "Teal", "White", "Yellow"}},
        {Order::ByText, {{"x", 2}, {"X", 1}, {"a", 3}}, 1, Order::ByColor, {"X", "x", "a"}},
        {Order::ByColor, {{"b", 1}, {"a", 2}}, 2, Order::Unsorted, {"b", "a"}},
    };
    for (const Case& c : cases) {
        ColorComboBox combo;
        combo.setSortOrder(c.from);
        addAll(combo, c.added);
        // Selected between the two orders, so the selection has to follow its colour to a new row
        // rather than keep its row number.
        combo.setSelectedColor(c.selected);
        combo.setSortOrder(c.to);
        EXPECT_EQ(namesOf(combo), c.shown);
        EXPECT_EQ(combo.selectedColor(), c.selected);
        EXPECT_EQ(combo.sortOrder(), c.to);
    }
}

TEST(ColorComboBoxTest, SortingWithNothingSelectedSelectsNothing) {
    ColorComboBox combo;
    addAll(combo, {{"b", 2}, {"a", 1}});
    // There is no selected colour to find again after the rows move, so the index must stay -1 and
    // not fall on the first row.
    combo.setSortOrder(ColorComboBox::SortOrder::ByText);
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(ColorComboBoxTest, SelectingByColor) {
    ColorComboBox combo;
    EXPECT_EQ(combo.selectedColor(), -1) << "empty list";
    combo.setSelectedColor(0);
    EXPECT_EQ(combo.currentIndex(), -1);

    combo.setSortOrder(ColorComboBox::SortOrder::ByColor);
    addAll(combo, {{"Red", 0xFF}, {"Black", 0}, {"Scarlet", 0xFF}});
    // QComboBox emits activated for a user's choice, not for a change of index by code. The spy is
    // connected before the first selection that finds an item, so it would count a signal from
    // either call below.
    QSignalSpy activated(&combo, &QComboBox::activated);
    combo.setSelectedColor(0xFF);
    EXPECT_EQ(combo.currentText(), "Red") << "the first of equal colours";
    EXPECT_EQ(combo.selectedColor(), 0xFF);
    combo.setSelectedColor(0x123456);
    EXPECT_EQ(combo.currentText(), "Red") << "an unknown colour leaves the selection";
    EXPECT_EQ(activated.count(), 0) << "selecting by code raises no change";
}

// Where an item's drawing put its swatch outline and the first pixel of its text.
struct DrawnItem {
    // -1 means that the scan found no such pixel.
    int swatchRight = -1;
    int swatchBottom = -1;
    int textLeft = -1;
    QColor inside;
};

// Needs at least one item and a swatch with a black outline whose corner is at (1, 1). The outline
// is followed along row 1 and down column 1 until the first pixel that is not black.
DrawnItem drawItem(const ColorComboBox& combo, int rectHeight) {
    QImage image(120, rectHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the scans below rely on white wherever nothing was
    // drawn.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&image);
        painter.setFont(combo.font());
        combo.drawItem(painter, 0, image.rect(), Qt::white, Qt::black);
    }
    const QRgb black = qRgb(0, 0, 0);
    DrawnItem drawn;
    for (int x = 1; x < image.width() && image.pixel(x, 1) == black; ++x) {
        drawn.swatchRight = x;
    }
    for (int y = 1; y < image.height() && image.pixel(1, y) == black; ++y) {
        drawn.swatchBottom = y;
    }
    // Goes column by column from just right of the swatch. Whatever is not pure white counts as
    // text, so the pale edge of a smoothed letter is found too.
    for (int x = drawn.swatchRight + 1; x < image.width() && drawn.textLeft < 0; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                drawn.textLeft = x;
                break;
            }
        }
    }
    drawn.inside = image.pixelColor(2, 2);
    EXPECT_EQ(image.pixel(0, 5), qRgb(255, 255, 255)) << "the swatch starts at pixel 1";
    return drawn;
}

TEST(ColorComboBoxTest, DrawsTheSwatchAndTheTextWhereTheWidthSays) {
    ColorComboBox combo;
    combo.addColor("Navy", 0x800000);
    // The outline's right edge is the colour width less 2 and the text starts at the width plus 4:
    // 16 and 22 for 18, 3 and 9 for 5.
    EXPECT_EQ(combo.colorWidth(), 18);
    const DrawnItem wide = drawItem(combo, 16);
    EXPECT_EQ(wide.swatchRight, 16);
    EXPECT_EQ(wide.swatchBottom, 14);
    EXPECT_EQ(wide.inside, QColor(0, 0, 128)) << "$00BBGGRR: navy is blue";
    EXPECT_GE(wide.textLeft, 22);

    // A width of 4 is refused and leaves 18 in force, while 5 below is accepted.
    combo.setColorWidth(4);
    EXPECT_EQ(combo.colorWidth(), 18);
    EXPECT_EQ(drawItem(combo, 16).swatchRight, 16);

    combo.setColorWidth(5);
    const DrawnItem narrow = drawItem(combo, 16);
    EXPECT_EQ(narrow.swatchRight, 3);
    // Both measurements include the gap the font leaves before the first letter, so it cancels out
    // and 18 - 5 = 13 remains. The range after it allows up to 2 pixels for that gap.
    EXPECT_EQ(narrow.textLeft, wide.textLeft - 13) << "the text starts at pixel 9";
    EXPECT_GE(narrow.textLeft, 9);
    EXPECT_LE(narrow.textLeft, 11);
}

TEST(ColorComboBoxTest, TheSwatchIsAsHighAsTheItemHeightNotTheRectangle) {
    ColorComboBox combo;
    combo.addColor("Navy", 0x800000);
    // The rectangle is 24 high, but the outline ends at the item height less 2: 14 for the initial
    // height of 16, then 18 for 20.
    EXPECT_EQ(drawItem(combo, 24).swatchBottom, 14);
    combo.setItemHeight(20);
    EXPECT_EQ(drawItem(combo, 24).swatchBottom, 18);
    EXPECT_EQ(combo.view()->sizeHintForRow(0), 20);
}

} // namespace
} // namespace fenra
