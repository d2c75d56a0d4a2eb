// Starting another program from a Windows command line, directly and never through a shell.
#pragma once

#include <string>

namespace fenra {

/// Starts the program of the command line (split by the Windows rules) with the rest as its
/// arguments, in the program's own environment and current folder, and lets it run on its own.
/// The program name matches without regard to case, with or without a final ".exe". False when
/// no such program is installed or it cannot be started.
bool CreateProcess(const std::string& commandLine);

} // namespace fenra
