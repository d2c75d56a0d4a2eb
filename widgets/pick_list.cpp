/*
 * Keeps a list to one selected row and emits picked from the two input handlers alone, so that
 * setItemIndex stays silent. Both handlers let the base class update the selection first, so a
 * slot that calls itemIndex sees the new row.
 */
#include "widgets/pick_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace fenra {

PickList::PickList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int PickList::itemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void PickList::setItemIndex(int row) {
    // A row past the end is treated like -1 and clears the selection.
    if (row < 0 || row >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void PickList::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        emit picked();
    }
}

void PickList::keyPressEvent(QKeyEvent* event) {
    const int before = itemIndex();
    QListWidget::keyPressEvent(event);
    // Keys that leave the selected row as it was, such as Down on the last row, emit nothing.
    if (itemIndex() != before) {
        emit picked();
    }
}

// The user selects a row but can neither clear nor toggle it.
QItemSelectionModel::SelectionFlags PickList::selectionCommand(const QModelIndex& index,
                                                               const QEvent*) const {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

} // namespace fenra
