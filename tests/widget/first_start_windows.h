// Takes the user's place at a first start: closes the About box and the help window that it
// shows, and notes their order.
#pragma once

#include "platform/gui/modal.h"

#include <QDialog>
#include <QStringList>

namespace fenra::test {

class FirstStartWindows final {
public:
    /// The classes of the windows shown, in order.
    QStringList shown;

private:
    ModalHook about_{QStringLiteral("fenra::TAboutBox"),
                     [this](QDialog& dialog) { close(dialog); }};
    ModalHook help_{QStringLiteral("fenra::THelpForm"), [this](QDialog& dialog) { close(dialog); }};

    void close(QDialog& dialog) {
        shown << QString::fromLatin1(dialog.metaObject()->className());
        dialog.reject();
    }
};

} // namespace fenra::test
