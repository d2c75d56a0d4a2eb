// Runs a modal dialog with a test in the user's place.
#pragma once

#include "widgets/modal.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace fenra::test {

/// Runs `show`, which opens a dialog of class `className` modally, and hands the open dialog to
/// `user`, which must close it. Returns how many such dialogs were shown.
template <typename Form>
int scriptDialog(const char* className, const std::function<void(Form&)>& user,
                 const std::function<void()>& show) {
    ModalHook hook(QString::fromLatin1(className), [&user](QDialog& dialog) {
        user(static_cast<Form&>(dialog));
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the script left the dialog open";
            dialog.reject();
        }
    });
    show();
    return hook.shownCount();
}

/// Types as the user does, one key per character (a validator sees each).
inline void typeKeys(QLineEdit* field, const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

/// Selects the field's text and types `text` over it.
inline void retype(QLineEdit* field, const QString& text) {
    field->selectAll();
    typeKeys(field, text);
}

} // namespace fenra::test
