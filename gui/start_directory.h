// The working folder at start-up, where the program's files and its help page live.
#pragma once

#include <string>

namespace fenra {

/// Set by the main window's start-up; read by the help window.
extern std::string StartDirectory;

} // namespace fenra
