// The order in which the program lists names: the user's language's.
#pragma once

#include <QCollator>

namespace fenra {

/// The collation of the user's locale; the C locale, which has none, gets the root (English)
/// one rather than the order of code points, which puts capitals first and accents after z.
QCollator nameCollator();

} // namespace fenra
