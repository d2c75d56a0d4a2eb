// Writing to someone with the user's own mail program, found as the desktop's default handler
// of mailto: addresses and started by its own Exec line.
#pragma once

#include <QString>

namespace fenra {

/// Whether `address` can stand in a mailto: address as one plain recipient.
bool isMailAddress(const QString& address);

/// Opens a new message to `address` with `subject`; says so on standard error, and nothing
/// else, when there is no mail program or it cannot start.
void writeMailTo(const QString& address, const QString& subject);

} // namespace fenra
