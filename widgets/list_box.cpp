/*
 * A single-selection list that emits Click when the user presses a row or a key changes the
 * selection, but not when setItemIndex does.
 */
#include "widgets/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace fenra {

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int TListBox::itemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// A row out of range leaves nothing selected, and itemIndex then gives -1.
void TListBox::setItemIndex(int row) {
    if (row < 0 || row >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    // The base class has already selected the row, so slots see the new itemIndex. Pressing the
    // selected row again emits Click too.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        emit Click();
    }
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = itemIndex();
    QListWidget::keyPressEvent(event);
    if (itemIndex() != before) {
        emit Click();
    }
}

// As in a VCL list box, the user selects a row but can neither clear nor toggle it.
QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent*) const {
    // A press on the empty area leaves the selection as it is.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

} // namespace fenra
