#include "platform/gui/icon_resource.h"

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <gtest/gtest.h>

namespace fenra {
namespace {

QImage frame(int number) {
    const QIcon icon = LoadIconResource(QStringLiteral("ICON_%1").arg(number));
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(IconResourceTest, TheTenFlagFramesAreCompiledIn) {
    QSet<QByteArray> distinct;
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(number);
        const QImage image = frame(number);
        ASSERT_EQ(image.size(), QSize(32, 32));
        QSet<QRgb> colours;
        bool hasRed = false;
        bool hasBlack = false;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb pixel = image.pixel(x, y);
                colours.insert(pixel);
                hasRed = hasRed || pixel == qRgb(255, 0, 0);
                hasBlack = hasBlack || pixel == qRgb(0, 0, 0);
            }
        }
        EXPECT_LE(colours.size(), 16);
        EXPECT_TRUE(hasRed) << "a red flag";
        EXPECT_TRUE(hasBlack) << "on a black pole";
        distinct.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                   static_cast<qsizetype>(image.sizeInBytes())));
    }
    EXPECT_EQ(distinct.size(), 10) << "every frame shows another turn";
}

TEST(IconResourceTest, AnUnknownNameGivesANullIcon) {
    for (const char* name : {"ICON_0", "ICON_11", "icon_1", ""}) {
        EXPECT_TRUE(LoadIconResource(QString::fromLatin1(name)).isNull()) << name;
    }
}

} // namespace
} // namespace fenra
