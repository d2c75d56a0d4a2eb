/*
 * Converts between colour numbers and QColor by masking and shifting bytes.
 */
#include "widgets/color.h"

namespace fenra {

// For example, 0x00800000 gives red 0, green 0 and blue 128, which is navy.
QColor toQColor(std::int32_t colorRef) {
    const auto bits = static_cast<std::uint32_t>(colorRef);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

std::int32_t toColorRef(const QColor& color) {
    const auto bits = static_cast<std::uint32_t>(color.red()) |
                      static_cast<std::uint32_t>(color.green()) << 8 |
                      static_cast<std::uint32_t>(color.blue()) << 16;
    // Red 255 with green 1 gives 255 + 256 = 511.
    return static_cast<std::int32_t>(bits);
}

} // namespace fenra
