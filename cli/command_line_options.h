// Fenra's command-line options, run before any window or display is touched.
#pragma once

#include <optional>

namespace fenra {

/// Runs the command the options ask for and gives its exit status; std::nullopt when there
/// are no options but the toolkit's and the window is to open. A command line that cannot be read
/// prints the usage on standard error and gives 2.
std::optional<int> runCommandLine(int argc, char** argv);

} // namespace fenra
