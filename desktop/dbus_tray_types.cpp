/*
 * Defines how the tray's pictures, tooltip and menu structures are written to and read from D-Bus
 * messages. Once registerDBusTrayTypes has run, QtDBus calls the stream operators itself wherever
 * one of these types is an argument, a list element or the content of a variant. The order of the
 * fields is the wire format, so both operators of a type must name them in the same order.
 * dBusImagesOf makes the pictures that these operators send.
 */
#include "desktop/dbus_tray_types.h"

#include <QDBusMetaType>
#include <QImage>
#include <QtEndian>
#include <algorithm>

namespace fenra {

// Ties each type to its two stream operators; QtDBus cannot marshal a type that is not registered.
void registerDBusTrayTypes() {
    qDBusRegisterMetaType<DBusImage>();
    qDBusRegisterMetaType<DBusImageList>();
    qDBusRegisterMetaType<DBusToolTip>();
    qDBusRegisterMetaType<DBusMenuLayout>();
    qDBusRegisterMetaType<DBusMenuItem>();
    qDBusRegisterMetaType<DBusMenuItemList>();
    qDBusRegisterMetaType<DBusMenuItemKeys>();
    qDBusRegisterMetaType<DBusMenuItemKeysList>();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<DBusMenuEventList>();
    // QtDBus finds the type of a slot's or signal's argument by the name written in its
    // declaration, which for these is the alias.
    qRegisterMetaType<DBusImageList>("fenra::DBusImageList");
    // Another list alias used in a slot or signal needs a line here as well as its registration
    // above.
    qRegisterMetaType<DBusMenuItemList>("fenra::DBusMenuItemList");
    qRegisterMetaType<DBusMenuItemKeysList>("fenra::DBusMenuItemKeysList");
    qRegisterMetaType<DBusMenuEventList>("fenra::DBusMenuEventList");
}

DBusImageList dBusImagesOf(const QIcon& icon) {
    // An icon that reports no sizes gives an empty list.
    QList<QSize> sizes = icon.availableSizes();
    // Ordered by area: 16x16 (256) comes before 32x32 (1024).
    std::sort(sizes.begin(), sizes.end(),
              [](QSize a, QSize b) { return a.width() * a.height() < b.width() * b.height(); });
    DBusImageList images;
    for (const QSize size : sizes) {
        // The picture's own width and height count from here on, as a pixmap can come out smaller
        // than the size asked for. ARGB32 takes four bytes a pixel, so rows have no padding and
        // the buffer fits exactly: 16x16 needs 1024 bytes.
        const QImage picture = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        DBusImage image{picture.width(), picture.height(), {}};
        image.pixels.resize(picture.sizeInBytes());
        auto* out = reinterpret_cast<quint32*>(image.pixels.data());
        for (int y = 0; y < picture.height(); ++y) {
            // Pixels are read as numbers in the machine's byte order. 0xFF336699 has to leave as
            // the bytes FF 33 66 99, which on a little-endian machine needs the swap.
            const auto* row = reinterpret_cast<const quint32*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                *out++ = qToBigEndian(row[x]);
            }
        }
        images.append(image);
    }
    return images;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusImage& image) {
    // Without the structure the three fields would go out as separate values.
    argument.beginStructure();
    argument << image.width << image.height << image.pixels;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusImage& image) {
    argument.beginStructure();
    argument >> image.width >> image.height >> image.pixels;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusToolTip& tip) {
    argument.beginStructure();
    // The pictures are written as an array, with DBusImage's operator called for each.
    argument << tip.iconName << tip.images << tip.title << tip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusToolTip& tip) {
    argument.beginStructure();
    argument >> tip.iconName >> tip.images >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}

// A D-Bus signature cannot contain itself, so each child travels in a variant that carries its own
// signature. Marshalling that variant comes back to this operator, which writes deeper levels by
// recursion.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayout& layout) {
    argument.beginStructure();
    argument << layout.id << layout.properties;
    // Naming the element type lets an item without children still send a typed empty array.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayout& child : layout.children) {
        argument << QDBusVariant(QVariant::fromValue(child));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayout& layout) {
    argument.beginStructure();
    argument >> layout.id >> layout.properties;
    // The target may hold children from before; the loop only appends.
    layout.children.clear();
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        // The variant holds the child still marshalled; the cast runs this operator on it, down to
        // items with no children.
        layout.children.append(qdbus_cast<DBusMenuLayout>(child.variant()));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItem& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItem& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& keys) {
    argument.beginStructure();
    argument << keys.id << keys.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& keys) {
    argument.beginStructure();
    argument >> keys.id >> keys.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event) {
    argument.beginStructure();
    // As a QDBusVariant, `data` is sent as "v" whatever it holds.
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

} // namespace fenra
