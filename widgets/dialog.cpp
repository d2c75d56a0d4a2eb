#include "widgets/dialog.h"

#include "widgets/guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace fenra {

Dialog::Dialog(QWidget* parent) : QDialog(parent) {
    // The frame follows the focus, which decides what Enter presses.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == this) {
            updateDefaultFrame();
        }
    });
}

Dialog::~Dialog() {
    // The buttons give up the focus while they are destroyed, when there is no frame to move.
    disconnect(m_focusWatch);
}

void Dialog::setDefaultButtons(QList<QPushButton*> buttons) {
    m_defaultButtons = std::move(buttons);
    updateDefaultFrame();
}

void Dialog::setCancelButton(QPushButton* button) {
    m_cancelButton = button;
}

QPushButton* Dialog::enterButton() const {
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused != nullptr) {
        return focused;
    }
    for (QPushButton* button : m_defaultButtons) {
        if (button->isEnabled()) {
            return button;
        }
    }
    return nullptr;
}

void Dialog::updateDefaultFrame() {
    // Qt's own choice of a default button would frame one that Enter does not press.
    QPushButton* pressed = enterButton();
    for (QPushButton* button : m_buttons) {
        if (button != nullptr) {
            button->setDefault(button == pressed);
        }
    }
}

void Dialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Window managers offer minimise on dialogs too; a minimised modal dialog would leave the
    // user nothing to click, so it comes straight back.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        QTimer::singleShot(0, this, [this] {
            showNormal();
            raise();
            activateWindow();
        });
    }
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        updateDefaultFrame();
    }
    return QDialog::eventFilter(watched, event);
}

void Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog opened from this one has buttons of its own.
    m_buttons.clear();
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->window() == this) {
            button->setAutoDefault(false);
            button->installEventFilter(this);
            m_buttons << button;
        }
    }
    updateDefaultFrame();
}

void Dialog::connectClosingButton(QPushButton* button, int result, std::function<void()> handler) {
    connect(button, &QPushButton::clicked, this, [this, result, handler] {
        setResult(result);
        if (handler) {
            runGuarded(handler);
        }
        done(result);
    });
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (QPushButton* button = enterButton(); button != nullptr) {
            button->click();
        }
        return;
    }
    if (key == Qt::Key_Escape) {
        if (m_cancelButton != nullptr) {
            m_cancelButton->click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace fenra
