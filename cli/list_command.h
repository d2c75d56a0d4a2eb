// `fenra --list`: what the window would show for today, on standard output.
#pragma once

#include "cli/program_options.h"

namespace fenra {

/// Prints the shown lines and lists of the working folder's database and of the address books
/// of desktop.conf in UTF-8, one per line;
/// "--days N" looks N days ahead. Writes no file. Errors go to standard error with the
/// program's message texts and give status 1.
int listBirthdays(const GivenOptions& options);

} // namespace fenra
