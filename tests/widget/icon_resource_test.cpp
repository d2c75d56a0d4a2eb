/*
 * Checks the ten flag pictures ICON_1 to ICON_10 that loadIconResource delivers: their sizes,
 * colours and smooth edges, that no two are alike, and that other names give a null icon.
 */
#include "desktop/icon_resource.h"

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <gtest/gtest.h>

namespace fenra {
namespace {

// The conversion to ARGB32 gives every frame the same pixel layout, so that frames can be compared
// byte by byte.
QImage frame(int number) {
    const QIcon icon = loadIconResource(QStringLiteral("ICON_%1").arg(number));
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
                // qRgb sets the alpha to 255, so only fully opaque red or black counts.
                hasRed = hasRed || pixel == qRgb(255, 0, 0);
                hasBlack = hasBlack || pixel == qRgb(0, 0, 0);
            }
        }
        EXPECT_LE(colours.size(), 16);
        EXPECT_TRUE(hasRed) << "a red flag";
        EXPECT_TRUE(hasBlack) << "on a black pole";
        // The raw pixels are the key in the set, 32 x 32 x 4 = 4096 bytes for each frame. Two
        // equal frames would share one entry and leave the count below ten.
        distinct.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                   static_cast<qsizetype>(image.sizeInBytes())));
    }
    EXPECT_EQ(distinct.size(), 10) << "every frame shows another turn";
}

TEST(IconResourceTest, EveryFrameIsDrawnAt64And128PixelsWithSmoothEdges) {
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(number);
        const QIcon icon = loadIconResource(QStringLiteral("ICON_%1").arg(number));
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}, {128, 128}}));
        EXPECT_EQ(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64)) << "a doubled screen";
        for (const int size : {64, 128}) {
            const QImage image =
                icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), QSize(size, size));
            int halfCovered = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const int alpha = qAlpha(image.pixel(x, y));
                    halfCovered += alpha > 0 && alpha < 255 ? 1 : 0;
                }
            }
            // A blown-up 32 x 32 picture has no pixel between clear and opaque.
            EXPECT_GT(halfCovered, size / 4) << size;
        }
    }
}

TEST(IconResourceTest, AnUnknownNameGivesANullIcon) {
    // Names must match exactly: the numbers just outside 1 to 10 and the lower-case spelling find
    // nothing.
    for (const char* name : {"ICON_0", "ICON_11", "icon_1", "", "64"}) {
        EXPECT_TRUE(loadIconResource(QString::fromLatin1(name)).isNull()) << name;
    }
}

} // namespace
} // namespace fenra
