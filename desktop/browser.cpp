#include "desktop/browser.h"

#include "core/default_application.h"
#include "core/exec_arguments.h"
#include "widgets/messages.h"
#include "desktop/process.h"

namespace fenra {

// The desktop names its handler by a desktop entry; its own Exec line starts it, which a
// Windows command cut at ".exe" could not carry (flatpak, snap, extra arguments).
std::optional<DesktopEntry> FindDefaultBrowser() {
    auto browser = DefaultApplication("x-scheme-handler/http");
    if (!browser) {
        ShowWarning(
            QStringLiteral("Unable to locate a default web browser. Web browser could not start!"));
    }
    return browser;
}

void LaunchProgram(const std::optional<DesktopEntry>& program, std::string_view address,
                   const QString& programName, [[maybe_unused]] int showMode) {
    if (!program || !StartProgram(ExecArguments(*program, address))) {
        ShowWarning(QStringLiteral("Unable to start your ") + programName +
                    QStringLiteral(". Please check that it is installed correctly."));
    }
}

} // namespace fenra
