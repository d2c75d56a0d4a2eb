// `fenra --import FILE` and `fenra --export FILE`: the exchange commands without a window.
#pragma once

#include "cli/program_options.h"

namespace fenra {

/// Adds the birthdays of the address book to the working folder's database, unless a window
/// runs in that folder; the report on standard output, a failure on standard error.
int importFromCommandLine(const GivenOptions& options);

/// Writes the working folder's birthdays to FILE.ics or FILE.vcf.
int exportFromCommandLine(const GivenOptions& options);

} // namespace fenra
