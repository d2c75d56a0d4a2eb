// The title of Fenra's message boxes and About box, as Fenra for Windows named itself.
#pragma once

#include <QString>

namespace fenra {

inline QString programTitle() {
    return QStringLiteral("Fenra for Win 95/NT");
}

} // namespace fenra
