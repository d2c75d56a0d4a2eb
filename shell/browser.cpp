/*
 * Builds the default browser's command from the registry and starts command lines, with a warning
 * to the user when either fails.
 */
#include "shell/browser.h"

#include "platform/core/ascii_case.h"
#include "platform/core/registry.h"
#include "platform/gui/messages.h"
#include "platform/gui/process.h"

namespace fenra {

std::string FindDefaultBrowser() {
    std::string command;
    TRegistry registry;
    if (registry.OpenKeyReadOnly("\\HTTP\\shell\\open\\command")) {
        command = registry.ReadString("");
        registry.CloseKey();
    }
    command = AsciiUpperCase(command);
    if (const std::size_t dot = command.find('.'); dot == std::string::npos) {
        ShowWarning(
            QStringLiteral("Unable to locate a default web browser. Web browser could not start!"));
    } else {
        // Cuts the extension and the arguments after it: "C:\Web\view.exe" "%1" is by now in upper
        // case and becomes "C:\WEB\VIEW with its opening quote. The steps below add .EXE and a
        // space and drop that quote, which leaves C:\WEB\VIEW.EXE and the space.
        command.resize(dot);
    }
    command += ".EXE ";
    if (command.find('"') != std::string::npos) {
        command.erase(0, 1);
    }
    return command;
}

void LaunchProgram(const std::string& commandLine, const QString& programName,
                   [[maybe_unused]] int showMode) {
    if (!CreateProcess(commandLine)) {
        ShowWarning(QStringLiteral("Unable to start your ") + programName +
                    QStringLiteral(". Please check that it is installed correctly."));
    }
}

} // namespace fenra
