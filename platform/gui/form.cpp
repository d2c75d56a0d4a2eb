/*
 * Routes Enter and Esc to buttons by its own rules instead of QDialog's. The setters store the
 * buttons, keyPressEvent clicks one of them, and a click on a button wired by ConnectClosingButton
 * runs its handler and then ends the dialog with its result.
 */
#include "platform/gui/form.h"

#include "platform/gui/guard.h"

#include <QKeyEvent>
#include <QPushButton>

namespace fenra {

TFormBase::TFormBase(QWidget* parent) : QDialog(parent) {}

void TFormBase::SetDefaultButtons(QList<QPushButton*> buttons) {
    defaultButtons_ = std::move(buttons);
    for (QPushButton* button : defaultButtons_) {
        button->setAutoDefault(false);
    }
}

void TFormBase::SetCancelButton(QPushButton* button) {
    cancelButton_ = button;
}

void TFormBase::ConnectClosingButton(QPushButton* button, int result,
                                     std::function<void()> handler) {
    connect(button, &QPushButton::clicked, this, [this, result, handler] {
        setResult(result);
        if (handler) {
            RunGuarded(handler);
        }
        done(result);
    });
}

void TFormBase::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter on the keypad carries KeypadModifier, so that flag is masked out; a key with Shift,
    // Ctrl or Alt goes to QDialog.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused != nullptr) {
            focused->click();
            return;
        }
        for (QPushButton* button : defaultButtons_) {
            if (button->isEnabled()) {
                button->click();
                return;
            }
        }
        return;
    }
    if (key == Qt::Key_Escape) {
        if (cancelButton_ != nullptr) {
            cancelButton_->click();
        }
        // Esc stops here even without a cancel button, since QDialog would reject and close the
        // dialog.
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace fenra
