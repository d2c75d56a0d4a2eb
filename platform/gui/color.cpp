/*
 * Unpacks a colour number with red in its lowest byte: 0x00FF8000 gives red 0, green 128, blue
 * 255.
 */
#include "platform/gui/color.h"

namespace fenra {

QColor ToQColor(std::int32_t colorRef) {
    const auto bits = static_cast<std::uint32_t>(colorRef);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

} // namespace fenra
