#include "desktop/icon_resource.h"

#include <QFileInfo>

namespace fenra {

namespace {
// Drawn again at these sizes for scaled screens and HiDPI trays; 32 x 32 is the picture itself.
constexpr int LargerSizes[] = {64, 128};
} // namespace

QIcon loadIconResource(const QString& name) {
    const QString picture = QStringLiteral(":/icons/") + name;
    if (!QFileInfo(picture).isFile()) {
        return {};
    }
    QIcon icon;
    icon.addFile(picture, QSize(32, 32));
    for (const int size : LargerSizes) {
        const QString larger = QStringLiteral(":/icons/%1/").arg(size) + name;
        if (QFileInfo(larger).isFile()) {
            icon.addFile(larger, QSize(size, size));
        }
    }
    return icon;
}

} // namespace fenra
