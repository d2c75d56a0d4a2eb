#include "widgets/widest_line.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <unordered_set>
#include <vector>

namespace fenra {

namespace {

// A character that stands alone in its cell: no mark joining the one before, no invisible
// format character, no half of a pair.
bool takesOneCell(QChar character) {
    return character.isPrint() && !character.isMark() && !character.isSurrogate();
}

// In a fixed-pitch font whose characters in these lines all share one advance, lines of one
// length shape alike; a character from a fallback font of another pitch breaks that.
bool advanceFollowsLength(const QFont& font, const QFontMetricsF& metrics,
                          const QStringList& lines) {
    if (!QFontInfo(font).fixedPitch()) {
        return false;
    }
    std::vector<bool> seen(0x10000);
    qreal common = -1;
    for (const QString& line : lines) {
        for (const QChar character : line) {
            if (seen[character.unicode()]) {
                continue;
            }
            seen[character.unicode()] = true;
            const qreal advance = metrics.horizontalAdvance(character);
            if (!takesOneCell(character) || (common >= 0 && advance != common)) {
                return false;
            }
            common = advance;
        }
    }
    return true;
}

} // namespace

qreal widestLineAdvance(const QFont& font, const QStringList& lines) {
    const QFontMetricsF metrics(font);
    const bool byLength = advanceFollowsLength(font, metrics, lines);
    std::unordered_set<qsizetype> shapedLengths;
    qreal widest = 0;
    for (const QString& line : lines) {
        if (byLength && !shapedLengths.insert(line.size()).second) {
            continue;
        }
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

} // namespace fenra
