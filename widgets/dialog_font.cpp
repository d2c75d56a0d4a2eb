/*
 * Names the families in order of preference; Qt falls back along the list.
 */
#include "widgets/dialog_font.h"

#include <QStringList>

namespace fenra {

QFont msSansSerif(int pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setPointSize(pointSize);
    return font;
}

} // namespace fenra
