#include "platform/gui/radio_button.h"

#include <QMouseEvent>

namespace fenra {

TRadioButton::TRadioButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

// The first click has selected the button; the second press is not passed on, so that a dialog
// opened from the signal does not leave the button held down.
void TRadioButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QRadioButton::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    emit doubleClicked();
}

} // namespace fenra
