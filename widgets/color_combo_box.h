// ColorComboBox: a drop-down list of named colours, each item drawn as a swatch and its name.
#pragma once

#include <QComboBox>
#include <cstdint>
#include <string>

namespace fenra {

class ColorComboBox final : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int colorWidth READ colorWidth WRITE setColorWidth)
    Q_PROPERTY(SortOrder sortOrder READ sortOrder WRITE setSortOrder)
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
public:
    /// The order kept among the items.
    enum class SortOrder { Unsorted, ByColor, ByText };
    Q_ENUM(SortOrder)

    explicit ColorComboBox(QWidget* parent = nullptr);

    /// Adds a colour ($00BBGGRR) named in Windows-1252 at the place the sort order asks for.
    void addColor(const std::string& name, std::int32_t color);
    /// The colour of the selected item, -1 when none is selected.
    std::int32_t selectedColor() const;
    /// Selects the first item of this colour without raising `activated`; an unknown colour
    /// leaves the selection.
    void setSelectedColor(std::int32_t color);

    int colorWidth() const { return m_colorWidth; }
    /// Widths below 5 are ignored.
    void setColorWidth(int width);
    SortOrder sortOrder() const { return m_sortOrder; }
    /// Sorts the items at once (stable), keeping the selected colour; Unsorted keeps the order.
    void setSortOrder(SortOrder order);
    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);

    /// Draws one item into `rect` with the background and text colours the caller chose for its
    /// state: the swatch in the item's colour, then its name.
    void drawItem(QPainter& painter, int index, const QRect& rect, const QColor& background,
                  const QColor& textColor) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Item {
        QString text;
        std::string name;
        std::int32_t color;
    };

    Item itemAt(int index) const;
    void setItemAt(int index, const Item& item);
    int placeFor(const Item& item) const;
    bool less(const Item& a, const Item& b) const;

    int m_colorWidth = 18;
    SortOrder m_sortOrder = SortOrder::Unsorted;
    int m_itemHeight = 16;
};

} // namespace fenra
