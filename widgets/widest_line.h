// The advance of the widest of many one-line texts, without shaping every one of them.
#pragma once

#include <QFont>
#include <QStringList>

namespace fenra {

/// What QFontMetricsF(font).horizontalAdvance gives for the widest of `lines`; 0 for none.
qreal widestLineAdvance(const QFont& font, const QStringList& lines);

} // namespace fenra
