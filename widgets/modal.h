// The one way dialogs are shown modally; tests can take the user's place for a dialog class.
#pragma once

#include <QString>
#include <functional>

class QDialog;

namespace fenra {

/// Shows the dialog modally and returns its result (QDialog::Rejected once the dialogs ended). When
/// a test registered a script for the dialog's class, the script runs once the dialog is open and
/// must close it.
int showModal(QDialog& dialog);

/// From now on no dialog stays open: the open ones are rejected and later ones give
/// QDialog::Rejected without showing, so that the program can end while one was up.
void endModalDialogs();

using ModalScript = std::function<void(QDialog&)>;

/// While alive, every dialog of the given class name is handed to the script.
class ModalHook final {
public:
    ModalHook(const QString& className, ModalScript script);
    ~ModalHook();
    ModalHook(const ModalHook&) = delete;
    ModalHook& operator=(const ModalHook&) = delete;

    int shownCount() const { return m_shown; }

private:
    friend int showModal(QDialog& dialog);
    QString m_className;
    ModalScript m_script;
    int m_shown = 0;
};

} // namespace fenra
