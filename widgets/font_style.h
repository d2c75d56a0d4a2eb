// A font's style as fenra.ini holds it: bold 1, italic 2, underline 4, strike-out 8.
#pragma once

#include <QFont>
#include <cstdint>

namespace fenra {

inline constexpr std::uint8_t BoldBit = 1;
inline constexpr std::uint8_t ItalicBit = 2;
inline constexpr std::uint8_t UnderlineBit = 4;
inline constexpr std::uint8_t StrikeOutBit = 8;

std::uint8_t styleBitsOf(const QFont& font);
void applyStyleBits(QFont& font, std::uint8_t style);

} // namespace fenra
