/*
 * Links each neighbouring pair with setTabOrder, front to back; a list of one control changes
 * nothing.
 */
#include "widgets/tab_order.h"

#include <QWidget>

namespace fenra {

void chainTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

} // namespace fenra
