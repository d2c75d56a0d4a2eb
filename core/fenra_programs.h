// Fenra's two programs, installed side by side: the command users start, and the window program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fenra {

/// The one command: it runs the command line itself and starts the window program for the rest.
inline constexpr std::string_view CommandProgramName = "fenra";
/// The window, and the commands that need the calendar library.
inline constexpr std::string_view WindowProgramName = "fenra-window";

/// The path of the program `name` in the folder of the running program's own file, as the
/// kernel knows it (never by PATH or argv[0]); std::nullopt with errno set when it cannot tell.
std::optional<std::string> programBesideThisOne(std::string_view name);

} // namespace fenra
