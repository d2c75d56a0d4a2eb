#include "desktop/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace fenra {

namespace {
const char* const PlatformVariable = "QT_QPA_PLATFORM";
bool chosen = false;
} // namespace

void preferX11Platform() {
    if (qEnvironmentVariableIsEmpty(PlatformVariable) && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv(PlatformVariable, QByteArrayLiteral("xcb"));
        chosen = true;
    }
}

void forgetPlatformChoice() {
    if (chosen) {
        qunsetenv(PlatformVariable);
        chosen = false;
    }
}

} // namespace fenra
