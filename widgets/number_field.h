// A text field holding a whole number, with up and down arrows at its right.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace fenra {

class NumberField final : public QWidget {
    Q_OBJECT
public:
    /// Where the arrows sit beside the field.
    enum class ArrowPlacement {
        /// Touching the field, at its height.
        Joined,
        /// Two pixels right of the field, as high as the row that holds them.
        Apart,
    };

    /// The arrows and the Up and Down keys step the number between `minimum` and `maximum`,
    /// stopping at either end.
    NumberField(int minimum, int maximum, QWidget* parent,
                ArrowPlacement placement = ArrowPlacement::Joined);

    /// The field itself: the user types into it, and the dialogs read and write its text.
    QLineEdit* lineEdit() const { return m_field; }

    /// The number in the field, held within the range; the last value when it holds no number.
    int value();
    /// Writes the value, held within the range, into the field.
    void setValue(int value);

    /// Names the field and its arrows for screen readers: "Day", "Day up", "Day down".
    void setAccessibleNames(const QString& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* addArrow(Qt::ArrowType direction, int step);
    void step(int delta);

    QLineEdit* m_field;
    QToolButton* m_upArrow;
    QToolButton* m_downArrow;
    int m_minimum;
    int m_maximum;
    int m_value;
};

} // namespace fenra
