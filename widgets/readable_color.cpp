/*
 * Raises the lightness of a text colour until it has enough contrast on a dark background.
 * readableOn lets colours through that need no change, converts the others to Oklab, where the
 * ratio of a to b carries the hue, and bisects on lightness. Each trial goes through atLightness,
 * which fits the chroma into sRGB and rounds to whole channel values, and contrastRatio then
 * measures that rounded colour.
 */
#include "widgets/readable_color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fenra {
namespace {

// Undoes the sRGB gamma curve, which is a straight line near black and a power above it. The
// luminance weights and the Oklab matrices both need linear light.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double gammaEncoded(double channel) {
    return channel <= 0.0031308 ? channel * 12.92 : 1.055 * std::pow(channel, 1 / 2.4) - 0.055;
}

double relativeLuminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

struct Oklab {
    double lightness;
    double a;
    double b;
};

Oklab toOklab(const QColor& colour) {
    const double r = linear(colour.redF());
    const double g = linear(colour.greenF());
    const double b = linear(colour.blueF());
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

/// Linear sRGB channels; outside 0..1 when the colour lies outside sRGB.
std::array<double, 3> toLinearRgb(const Oklab& colour) {
    // Cubing undoes the cube roots that toOklab took, before the second matrix leads back to RGB.
    const double l =
        std::pow(colour.lightness + 0.3963377774 * colour.a + 0.2158037573 * colour.b, 3);
    const double m =
        std::pow(colour.lightness - 0.1055613458 * colour.a - 0.0638541728 * colour.b, 3);
    const double s =
        std::pow(colour.lightness - 0.0894841775 * colour.a - 1.2914855480 * colour.b, 3);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

bool inGamut(const std::array<double, 3>& rgb) {
    // The tolerance keeps tiny errors of the matrix arithmetic from rejecting colours on the edge
    // of sRGB, such as white.
    return std::all_of(rgb.begin(), rgb.end(),
                       [](double channel) { return channel >= -1e-6 && channel <= 1 + 1e-6; });
}

/// The colour at this lightness with the hue kept, its chroma cut as far as sRGB needs.
QColor atLightness(const Oklab& colour, double lightness) {
    // Both are chroma factors: kept is too strong and cut fits, since a factor of 0 leaves a grey.
    // If 0.5 fits, cut becomes 0.5 and 0.75 is tried next. The result is taken from cut, the side
    // known to fit; a colour that fits at once keeps its factor of 1.
    double kept = 1;
    double cut = 0;
    if (!inGamut(toLinearRgb({lightness, colour.a, colour.b}))) {
        for (int step = 0; step < 24; ++step) {
            const double middle = (kept + cut) / 2;
            if (inGamut(toLinearRgb({lightness, colour.a * middle, colour.b * middle}))) {
                cut = middle;
            } else {
                kept = middle;
            }
        }
        kept = cut;
    }
    const std::array<double, 3> rgb = toLinearRgb({lightness, colour.a * kept, colour.b * kept});
    // Rounded to what the screen shows, so that the contrast is that of the drawn text.
    const auto channel = [](double value) {
        return static_cast<int>(std::lround(255 * gammaEncoded(std::clamp(value, 0.0, 1.0))));
    };
    return QColor(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // Taking the larger luminance first makes the order of the arguments irrelevant. White on
    // black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool isDarkBackground(const QColor& background) {
    // The two ratios meet at a background luminance of about 0.179, where 1.05 / 0.229 equals
    // 0.229 / 0.05; anything below that counts as dark.
    return contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
}

QColor readableOn(const QColor& chosen, const QColor& background) {
    if (!isDarkBackground(background) || contrastRatio(chosen, background) >= ReadableContrast) {
        return chosen;
    }
    const Oklab start = toOklab(chosen);
    double dim = start.lightness;
    double bright = 1;
    // The search below needs an upper end that already reaches the contrast, so this is checked
    // before it starts.
    if (contrastRatio(atLightness(start, bright), background) < ReadableContrast) {
        return Qt::white;
    }
    // Throughout the loop dim falls short and bright is enough. Returning bright rather than the
    // last middle therefore guarantees the contrast.
    for (int step = 0; step < 24; ++step) {
        const double middle = (dim + bright) / 2;
        if (contrastRatio(atLightness(start, middle), background) >= ReadableContrast) {
            bright = middle;
        } else {
            dim = middle;
        }
    }
    return atLightness(start, bright);
}

} // namespace fenra
