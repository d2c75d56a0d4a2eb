// The files Fenra looks at before its first scan: the database, and the list of Fenra 1.
#pragma once

namespace fenra {

/// Reports a missing database, and offers to delete an old fenra.lst. False when the program
/// cannot go on.
bool checkStartFiles();

} // namespace fenra
