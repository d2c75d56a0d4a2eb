// Starting another program, directly and never through a shell.
#pragma once

#include <string>
#include <vector>

namespace fenra {

/// Starts the program (the first argument: a path, or a name looked up in PATH) with the rest
/// as its arguments, in the program's own environment and current folder, and lets it run on
/// its own. False when no such program is installed or it cannot be started.
bool startProgram(const std::vector<std::string>& arguments);

} // namespace fenra
