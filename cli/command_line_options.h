// Fenra's command-line options, run before any window or display is touched.
#pragma once

#include "cli/program_options.h"

#include <optional>

namespace fenra {

/// What runs `--import` and `--export`: they need the calendar library, which only the window
/// program links; the command hands them on to it.
struct ExchangeCommands {
    int (*importFile)(const GivenOptions& options);
    int (*exportFile)(const GivenOptions& options);
};

/// Runs the command the options ask for and gives its exit status; std::nullopt when there
/// are no options but the toolkit's and the window is to open. A command line that cannot be read
/// prints the usage on standard error and gives 2.
std::optional<int> runCommandLine(int argc, char** argv, const ExchangeCommands& exchange);

} // namespace fenra
