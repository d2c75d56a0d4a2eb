/*
 * Keeps each colour's shown text, original name and number in the combo box's own model, read
 * through itemAt and written through setItemAt, so there is no second list to keep in step.
 * addColor puts a new item where the sort order wants it, and setSortOrder rearranges the items
 * already there. The closed field and the drop-down rows share drawItem: paintEvent and the
 * delegate choose the colours for the state and add the focus outline.
 */
#include "widgets/color_combo_box.h"

#include "core/lower_case.h"
#include "widgets/color.h"
#include "widgets/text.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>

namespace fenra {

namespace {

constexpr int ColorRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;
constexpr int MinimumColorWidth = 5;

// A dotted outline around the item, as the platform's focus rectangle: it leaves the swatch's
// colour untouched.
void drawFocusRect(QPainter& painter, const QRect& rect, const QColor& color) {
    painter.save();
    painter.setPen(QPen(color, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

// The drop-down rows: the canvas is prepared from the row's state, then the control draws.
class ColorItemDelegate final : public QAbstractItemDelegate {
public:
    explicit ColorItemDelegate(ColorComboBox* combo)
        : QAbstractItemDelegate(combo), m_combo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const QColor text =
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        painter->save();
        painter->setFont(m_combo->font());
        m_combo->drawItem(*painter, index.row(), option.rect,
                          option.palette.color(selected ? QPalette::Highlight : QPalette::Base),
                          text);
        if (option.state & QStyle::State_HasFocus) {
            drawFocusRect(*painter, option.rect, text);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // The row height comes from the combo box, so setItemHeight has to make the view lay its
        // rows out again.
        return {option.rect.width(), m_combo->itemHeight()};
    }

private:
    ColorComboBox* m_combo;
};

} // namespace

ColorComboBox::ColorComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // The delegate is a child of the combo box, which therefore deletes it; the view does not own
    // it.
    setItemDelegate(new ColorItemDelegate(this));
}

void ColorComboBox::addColor(const std::string& name, std::int32_t color) {
    const Item item{toQt(name), name, color};
    // Read before insertItem, which may change the current index.
    const bool noneSelected = currentIndex() < 0;
    const int index = placeFor(item);
    insertItem(index, item.text);
    setItemAt(index, item);
    // Qt selects the first item added to an empty list; ours starts with nothing selected.
    if (noneSelected) {
        setCurrentIndex(-1);
    }
}

std::int32_t ColorComboBox::selectedColor() const {
    const int index = currentIndex();
    return index < 0 ? -1 : itemAt(index).color;
}

void ColorComboBox::setSelectedColor(std::int32_t color) {
    for (int index = 0; index < count(); ++index) {
        if (itemAt(index).color == color) {
            setCurrentIndex(index);
            return;
        }
    }
}

void ColorComboBox::setColorWidth(int width) {
    // At the least width, 5, the swatch is 3 pixels wide: two of outline and one of colour.
    if (width == m_colorWidth || width < MinimumColorWidth) {
        return;
    }
    m_colorWidth = width;
    // The closed field and the open list are separate widgets, so each needs its own repaint.
    update();
    view()->viewport()->update();
}

// A bubble sort from the bottom up: after pass i, rows 0 to i are final. Colours 3, 1, 2 become 1,
// 3, 2 in the first pass and 1, 2, 3 in the second. Neighbours are swapped only when the lower one
// is strictly less, which keeps equal items in their order.
void ColorComboBox::setSortOrder(SortOrder order) {
    m_sortOrder = order;
    if (m_sortOrder == SortOrder::Unsorted) {
        return;
    }
    // The swaps move contents between rows while the current index stays put, so the colour is
    // noted here and looked up again afterwards.
    const std::int32_t selected = selectedColor();
    const int last = count() - 1;
    for (int i = 0; i < last; ++i) {
        for (int j = last; j > i; --j) {
            const Item upper = itemAt(j - 1);
            const Item lower = itemAt(j);
            if (less(lower, upper)) {
                setItemAt(j - 1, lower);
                setItemAt(j, upper);
            }
        }
    }
    setSelectedColor(selected);
}

void ColorComboBox::setItemHeight(int height) {
    m_itemHeight = height;
    view()->doItemsLayout();
    updateGeometry();
}

void ColorComboBox::drawItem(QPainter& painter, int index, const QRect& rect,
                             const QColor& background, const QColor& textColor) const {
    painter.fillRect(rect, background);
    // With the default sizes the swatch is 18 - 2 = 16 wide and 16 - 2 = 14 high. Its height
    // follows m_itemHeight, not the rectangle, so it stays at the top of a taller field.
    const QRect swatch(rect.left() + 1, rect.top() + 1, m_colorWidth - 2, m_itemHeight - 2);
    painter.fillRect(swatch, toQColor(itemAt(index).color));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // QPainter's outline covers one pixel more than the rectangle's width and height.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    // The text starts 18 + 4 = 22 pixels in by default, which leaves it 78 in a rectangle 100
    // wide.
    const int textLeft = rect.left() + m_colorWidth + 4;
    const QRect textRect(textLeft, rect.top() + 1, rect.left() + rect.width() - textLeft,
                         rect.height() - 2);
    painter.setPen(textColor);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     itemText(index));
}

void ColorComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style gets no text or icon to show, since drawItem paints the contents.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const int index = currentIndex();
    if (index < 0) {
        return;
    }
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // While the list is open the field is drawn plain, even if it has the focus.
    const bool highlighted = hasFocus() && !view()->isVisible();
    const QColor text = palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text);
    drawItem(painter, index, field,
             palette().color(highlighted ? QPalette::Highlight : QPalette::Base), text);
    if (highlighted) {
        drawFocusRect(painter, field, text);
    }
}

ColorComboBox::Item ColorComboBox::itemAt(int index) const {
    return {itemText(index), itemData(index, NameRole).toByteArray().toStdString(),
            static_cast<std::int32_t>(itemData(index, ColorRole).toInt())};
}

void ColorComboBox::setItemAt(int index, const Item& item) {
    setItemText(index, item.text);
    // Stored as raw bytes, because less compares the name in its original encoding and not the
    // shown text.
    setItemData(index, QByteArray::fromStdString(item.name), NameRole);
    setItemData(index, item.color, ColorRole);
}

// Finds the first item that sorts after the new one, which relies on the list being in order
// already. By colour, a new 20 among 10, 20, 20, 30 goes to row 3, behind its equals.
int ColorComboBox::placeFor(const Item& item) const {
    if (m_sortOrder != SortOrder::Unsorted) {
        for (int index = 0; index < count(); ++index) {
            if (less(item, itemAt(index))) {
                return index;
            }
        }
    }
    return count();
}

// Blue weighs most in a colour number and red least: 0x0000FF sorts before 0x800000. The
// comparison is signed, so a number with its top bit set comes first. Names are compared without
// regard to case.
bool ColorComboBox::less(const Item& a, const Item& b) const {
    if (m_sortOrder == SortOrder::ByColor) {
        return a.color < b.color;
    }
    return ansiLowerCase(a.name) < ansiLowerCase(b.name);
}

} // namespace fenra
