#include "desktop/icon_resource.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <optional>

namespace fenra {

namespace {

// Drawn again at these sizes for scaled screens and HiDPI trays; 32 x 32 is the picture itself.
constexpr int LargerSizes[] = {64, 128};

QString pictureOf(const QString& name) {
    return QStringLiteral(":/icons/") + name;
}

QIcon readIconResource(const QString& name) {
    QIcon icon;
    icon.addFile(pictureOf(name), QSize(32, 32));
    for (const int size : LargerSizes) {
        const QString larger = QStringLiteral(":/icons/%1/").arg(size) + name;
        if (QFileInfo(larger).isFile()) {
            icon.addFile(larger, QSize(size, size));
        }
    }
    return icon;
}

// Reads its pictures when first drawn: the first picture a program reads makes Qt look for its
// image readers, which costs more than the main window's first frame.
class ResourceIconEngine final : public QIconEngine {
public:
    explicit ResourceIconEngine(QString name) : m_name(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new ResourceIconEngine(*this); }
    QString key() const override { return QStringLiteral("fenra-resource"); }
    bool isNull() override { return false; }

private:
    const QIcon& icon() {
        if (!m_icon) {
            m_icon = readIconResource(m_name);
        }
        return *m_icon;
    }

    QString m_name;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon loadIconResource(const QString& name) {
    if (!QFileInfo(pictureOf(name)).isFile()) {
        return {};
    }
    return QIcon(new ResourceIconEngine(name));
}

} // namespace fenra
