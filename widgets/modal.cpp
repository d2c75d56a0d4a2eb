#include "widgets/modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace fenra {

namespace {
std::vector<ModalHook*> hooks;
// Innermost last.
std::vector<QPointer<QDialog>> openDialogs;
bool dialogsEnded = false;
} // namespace

ModalHook::ModalHook(const QString& className, ModalScript script)
    : m_className(className), m_script(std::move(script)) {
    hooks.push_back(this);
}

ModalHook::~ModalHook() {
    std::erase(hooks, this);
}

void endModalDialogs() {
    dialogsEnded = true;
    for (auto it = openDialogs.rbegin(); it != openDialogs.rend(); ++it) {
        if (*it) {
            (*it)->reject();
        }
    }
}

int showModal(QDialog& dialog) {
    if (dialogsEnded) {
        return QDialog::Rejected;
    }
    const QString className = QString::fromLatin1(dialog.metaObject()->className());
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        ModalHook* hook = *it;
        if (hook->m_className == className) {
            ++hook->m_shown;
            QTimer::singleShot(0, &dialog, [hook, &dialog] { hook->m_script(dialog); });
            break;
        }
    }
    // Window managers need not give the focus back to the window the dialog closed over; without
    // it the keyboard reaches nothing until the user clicks.
    const QPointer<QWidget> activeBefore = QApplication::activeWindow();
    openDialogs.emplace_back(&dialog);
    const int result = dialog.exec();
    openDialogs.pop_back();
    if (activeBefore && activeBefore->isVisible()) {
        activeBefore->activateWindow();
    }
    return result;
}

} // namespace fenra
