#include "widgets/browser.h"

#include "core/default_application.h"
#include "core/exec_arguments.h"
#include "desktop/process.h"
#include "widgets/messages.h"

namespace fenra {

// The desktop names its handler by a desktop entry; its own Exec line starts it, which a
// Windows command cut at ".exe" could not carry (flatpak, snap, extra arguments).
std::optional<DesktopEntry> findDefaultBrowser() {
    auto browser = defaultApplication("x-scheme-handler/http");
    if (!browser) {
        showWarning(
            QStringLiteral("Unable to locate a default web browser. Web browser could not start!"));
    }
    return browser;
}

void launchProgram(const std::optional<DesktopEntry>& program, std::string_view address,
                   const QString& programName) {
    if (!program || !startProgram(execArguments(*program, address))) {
        showWarning(QStringLiteral("Unable to start your ") + programName +
                    QStringLiteral(". Please check that it is installed correctly."));
    }
}

} // namespace fenra
