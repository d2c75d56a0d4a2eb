// Takes the user's place at a first start: closes the About box and the help window that it
// shows. Hooks set later take precedence.
#pragma once

#include "widgets/modal.h"

#include <QDialog>

namespace fenra::test {

class FirstStartWindows final {
private:
    ModalHook about_{QStringLiteral("fenra::AboutDialog"), close};
    ModalHook help_{QStringLiteral("fenra::HelpWindow"), close};

    static void close(QDialog& dialog) { dialog.reject(); }
};

} // namespace fenra::test
