// The dialogs' design font "MS Sans Serif", with a metric-compatible stand-in where it is missing.
#pragma once

#include <QFont>

namespace fenra {

/// "MS Sans Serif" at the size in points; Liberation Sans (Arial's metrics, close to its
/// widths) when the desktop has no such font, so that the designed texts fit.
QFont msSansSerif(int pointSize);

} // namespace fenra
