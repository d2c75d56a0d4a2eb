/*
 * Translates between QFont's style switches and a bit mask.
 */
#include "widgets/font_style.h"

namespace fenra {

// Bold and underlined gives 1 + 4 = 5.
std::uint8_t styleBitsOf(const QFont& font) {
    return static_cast<std::uint8_t>((font.bold() ? BoldBit : 0) | (font.italic() ? ItalicBit : 0) |
                                     (font.underline() ? UnderlineBit : 0) |
                                     (font.strikeOut() ? StrikeOutBit : 0));
}

// Clears as well as sets: 0 makes the font plain, and bits above 8 are ignored.
void applyStyleBits(QFont& font, std::uint8_t style) {
    font.setBold((style & BoldBit) != 0);
    font.setItalic((style & ItalicBit) != 0);
    font.setUnderline((style & UnderlineBit) != 0);
    font.setStrikeOut((style & StrikeOutBit) != 0);
}

} // namespace fenra
