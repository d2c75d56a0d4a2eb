// Spin buttons attached to a text field: the field holds the position as decimal text.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace fenra {

class TUpDown final : public QWidget {
    Q_OBJECT
public:
    /// Sits beside `associate` and steps it between `min` and `max`, without wrapping.
    TUpDown(QLineEdit* associate, int min, int max, QWidget* parent);

    /// The number in the field; the last position when the field holds no number.
    int Position();
    /// Writes the position, kept within the range, into the field.
    void setPosition(int position);

    /// Names the field and its arrows for screen readers: "Day", "Day up", "Day down".
    void setAccessibleNames(const QString& field);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int delta);

    QLineEdit* associate_;
    QToolButton* up_;
    QToolButton* down_;
    int min_;
    int max_;
    int position_;
};

} // namespace fenra
