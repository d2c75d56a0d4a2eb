// Text colours kept legible on dark backgrounds: contrast as WCAG measures it, lightness raised
// in Oklab so that the hue stays.
#pragma once

#include <QColor>

namespace fenra {

/// The contrast ratio of two colours, from 1 (equal) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

/// Dark when white text stands out more on it than black text does.
bool isDarkBackground(const QColor& background);

/// The least contrast text needs to be read comfortably.
constexpr double ReadableContrast = 4.5;

/// `chosen` itself on a light background or where it already reads; otherwise the same hue made
/// lighter, just enough to reach `ReadableContrast` on `background`.
QColor readableOn(const QColor& chosen, const QColor& background);

} // namespace fenra
