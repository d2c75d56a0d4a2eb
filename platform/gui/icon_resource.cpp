/*
 * Loads an icon from the program's Qt resources; a picture that cannot be loaded gives a null
 * icon.
 */
#include "platform/gui/icon_resource.h"

#include <QPixmap>

namespace fenra {

QIcon LoadIconResource(const QString& name) {
    const QPixmap picture(QStringLiteral(":/icons/") + name);
    if (picture.isNull()) {
        return {};
    }
    return QIcon(picture);
}

} // namespace fenra
