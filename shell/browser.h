// Opening web pages in the user's default web browser, found from the registry.
#pragma once

#include <QString>
#include <string>

namespace fenra {

/// The command that starts the default browser, in upper case and ending in ".EXE ", ready
/// for an address to be appended. Warns when no browser is registered.
std::string FindDefaultBrowser();

/// Starts the command line as a new program; warns, naming `programName`, when it cannot.
/// The window manager decides how a new program's window shows; `showMode` 1 (normal) is
/// what it does.
void LaunchProgram(const std::string& commandLine, const QString& programName, int showMode);

} // namespace fenra
