// Command lines in the form Windows programs read them: one text, split by blanks and quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fenra {

/// Splits a command line as a Windows program's start-up code does: blanks and tabs separate
/// arguments; double quotes group; backslashes escape a quote only when they stand before one.
/// The program name (the first argument) ends at the next quote or blank, without escapes.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

/// The argument as SplitCommandLine reads it back as one: unchanged when it holds no blank,
/// tab or quote, else quoted with the backslashes before quotes doubled.
std::string QuoteArgument(std::string_view argument);

} // namespace fenra
