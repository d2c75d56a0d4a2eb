#include "desktop/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace fenra {

namespace {
const char* const PlatformVariable = "QT_QPA_PLATFORM";
const char* const NoSharedMemoryVariable = "QT_XCB_NO_MITSHM";
bool chosen = false;
bool sharedMemoryOff = false;
} // namespace

void preferX11Platform() {
    if (qEnvironmentVariableIsEmpty(PlatformVariable) && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv(PlatformVariable, QByteArrayLiteral("xcb"));
        chosen = true;
    }
    // Over shared memory Qt waits for the X server before each paint of the tray icon, which
    // doubles the wake-ups of every flag picture; Fenra's windows are small enough to send.
    if (!qEnvironmentVariableIsSet(NoSharedMemoryVariable)) {
        qputenv(NoSharedMemoryVariable, QByteArrayLiteral("1"));
        sharedMemoryOff = true;
    }
}

void forgetPlatformChoice() {
    if (chosen) {
        qunsetenv(PlatformVariable);
        chosen = false;
    }
    if (sharedMemoryOff) {
        qunsetenv(NoSharedMemoryVariable);
        sharedMemoryOff = false;
    }
}

} // namespace fenra
