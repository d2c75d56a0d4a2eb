// A single-selection list that reports the rows the user picks, and only those.
#pragma once

#include <QListWidget>

namespace fenra {

class PickList final : public QListWidget {
    Q_OBJECT
public:
    explicit PickList(QWidget* parent = nullptr);

    /// The selected row, -1 when none is.
    int itemIndex() const;
    /// Selects a row (-1: none) without raising picked.
    void setItemIndex(int row);

signals:
    /// The user selected a row with the mouse (also the row already selected) or the keyboard.
    void picked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

} // namespace fenra
