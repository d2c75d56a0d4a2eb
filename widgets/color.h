// The program's colour numbers ($00BBGGRR, red in the lowest byte) become Qt colours here only.
#pragma once

#include <QColor>
#include <cstdint>

namespace fenra {

/// The colour of the three low bytes; the high byte (the platform's marks for system and palette
/// colours) is not looked at.
QColor toQColor(std::int32_t colorRef);

/// The plain colour number of a Qt colour; its alpha is not looked at.
std::int32_t toColorRef(const QColor& color);

} // namespace fenra
