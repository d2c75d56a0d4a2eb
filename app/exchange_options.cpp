/*
 * Hands the value of --import or --export to its command and returns the command's result; a
 * missing value becomes an empty string.
 */
#include "app/exchange_options.h"

#include "exchange/exchange_commands.h"

#include <iostream>

namespace fenra {

int ImportFromCommandLine(const GivenOptions& options) {
    return ImportCommand(options.value("--import").value_or(""), std::cout, std::cerr);
}

int ExportFromCommandLine(const GivenOptions& options) {
    return ExportCommand(options.value("--export").value_or(""), std::cout, std::cerr);
}

} // namespace fenra
