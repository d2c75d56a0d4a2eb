// The widest line, measured without shaping every line, against shaping every line.
#include "widgets/widest_line.h"

#include <QFontMetricsF>
#include <algorithm>
#include <gtest/gtest.h>

namespace fenra {
namespace {

// The slow but plain way, used as the reference: measure each line whole and keep the largest
// advance. No lines give 0.
qreal shapedWidest(const QFont& font, const QStringList& lines) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

TEST(WidestLineTest, IsTheWidestOfTheLinesAsShaped) {
    const QString fixed = QStringLiteral("Liberation Mono");
    const QString proportional = QStringLiteral("DejaVu Sans");
    const struct {
        const char* name;
        QString family;
        QStringList lines;
    } cases[] = {
        {"no lines", fixed, {}},
        {"fixed pitch, the longest last", fixed, {"abc", "ab", "abcdef  (12)", "abcdef  (123)"}},
        {"fixed pitch, one length", fixed, {"Ann     (36)", "Bob     (41)", "Christopher"}},
        {"proportional, narrow letters first", proportional, {"iiii", "WWWW", "lll"}},
        {"a soft hyphen takes no cell", fixed, {QStringLiteral("ab\u00ADc"), "abcd"}},
        {"a combining accent joins its letter", fixed, {QStringLiteral("e\u0301e"), "eee"}},
        {"a character of a fallback font", fixed, {QStringLiteral("a\u4E2Db"), "abc"}},
        {"Windows-1252 letters and signs",
         fixed,
         {QStringLiteral("\u20AC \u00E9\u00DF\u2026"),
          QStringLiteral("Zo\u00EB \u2013 \u201Cx\u201D")}},
    };
    for (const auto& c : cases) {
        for (const int points : {8, 10, 13}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << points);
            QFont font(c.family);
            font.setPointSize(points);
            // Compared exactly, without a tolerance: the short way has to give the same number as
            // shaping.
            EXPECT_EQ(widestLineAdvance(font, c.lines), shapedWidest(font, c.lines));
        }
    }
}

} // namespace
} // namespace fenra
