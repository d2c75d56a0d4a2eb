/*
 * Shows notifications by two asynchronous calls in a row: send asks the server for its
 * capabilities, and the answer leads to notify, which fits the text and actions to them and sends
 * the message. The id the server returns goes into m_shown. The server's later signals are checked
 * against that set before they are passed on as this class's own signals. A failure at any stage
 * ends the chain with one line on standard error.
 */
#include "desktop/desktop_notifications.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <cstdio>

namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* Path = "/org/freedesktop/Notifications";
constexpr const char* Interface = "org.freedesktop.Notifications";
constexpr int ServerDefaultTimeout = -1;

// The "image-data" hint: raw RGBA rows, as freedesktop notification servers read them.
struct ImageData {
    int width = 0;
    int height = 0;
    // Bytes from the start of one row to the start of the next.
    int rowStride = 0;
    bool hasAlpha = true;
    int bitsPerSample = 8;
    int channels = 4;
    QByteArray data;
};

} // namespace

// The macro has to stand at global scope, which is why the unnamed namespace closes before it and
// opens again after it. QVariant::fromValue needs it for the hint.
Q_DECLARE_METATYPE(ImageData)

namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const ImageData& image) {
    argument.beginStructure();
    argument << image.width << image.height << image.rowStride << image.hasAlpha
             << image.bitsPerSample << image.channels << image.data;
    argument.endStructure();
    return argument;
}

// Registering the type takes both operators, so this one exists although the hint is only sent. It
// reads the fields in the order they are written.
const QDBusArgument& operator>>(const QDBusArgument& argument, ImageData& image) {
    argument.beginStructure();
    argument >> image.width >> image.height >> image.rowStride >> image.hasAlpha >>
        image.bitsPerSample >> image.channels >> image.data;
    argument.endStructure();
    return argument;
}

ImageData imageDataOf(const QImage& icon) {
    // RGBA8888 fixes the byte order as R, G, B, A on every machine and matches the four 8-bit
    // channels set as defaults above. A picture 48 pixels wide has rows of 192 bytes.
    const QImage rgba = icon.convertToFormat(QImage::Format_RGBA8888);
    ImageData image;
    image.width = rgba.width();
    image.height = rgba.height();
    image.rowStride = static_cast<int>(rgba.bytesPerLine());
    // Copies the pixels, since `rgba` ends with this function.
    image.data = QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
    return image;
}

QDBusMessage call(const char* method) {
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

void reportFailure(const QDBusError& error) {
    std::fprintf(stderr, "fenra: no desktop notification: %s\n", qUtf8Printable(error.message()));
}

// As notification markup shows it: "&", "<" and ">" escaped.
QString markupEscaped(const QString& text) {
    // toHtmlEscaped also escapes double quotes, which are put back here. A "&quot;" typed in the
    // text is "&amp;quot;" by now and does not match.
    return text.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

} // namespace

namespace fenra {

DesktopNotifications::DesktopNotifications(QObject* parent) : QObject(parent) {
    // Has to come before the first hint with a picture is marshalled.
    qDBusRegisterMetaType<ImageData>();
}

// Called ahead of the first Notify, so the signals are already followed when a notification
// appears.
void DesktopNotifications::followServer(QDBusConnection& bus) {
    // From the first notification on: before it there is nothing to hear of, and connecting to
    // the session bus would hold up the window's start.
    if (m_followsServer) {
        return;
    }
    m_followsServer = true;
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(serverActionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint)));
}

void DesktopNotifications::send(const DesktopNotification& notification,
                                std::function<void()> sent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        reportFailure(bus.lastError());
        return;
    }
    followServer(bus);
    // The capabilities are asked for on every send, so a server replaced in the meantime is judged
    // by its own. The handler holds copies of the notification and the callback, as the caller's
    // may be gone when the answer comes. The watcher is a child of this object: if the object is
    // destroyed first, the handler does not run.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call("GetCapabilities")), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, notification, sent = std::move(sent)] {
                // Deleted later, because this runs inside the watcher's own signal.
                watcher->deleteLater();
                const QDBusPendingReply<QStringList> capabilities = *watcher;
                if (capabilities.isError()) {
                    reportFailure(capabilities.error());
                    return;
                }
                notify(notification, capabilities.value(), sent);
            });
}

void DesktopNotifications::notify(const DesktopNotification& notification,
                                  const QStringList& capabilities,
                                  const std::function<void()>& sent) {
    QStringList lines = notification.bodyLines;
    if (capabilities.contains(QStringLiteral("body-markup"))) {
        for (QString& line : lines) {
            line = markupEscaped(line);
        }
    }
    // A flat list of keys and labels in turn, such as "default", "Open", "later", "Later". The key
    // "default" is taken: another action using it would come back as defaultActionInvoked.
    QStringList actions;
    if (!notification.defaultAction.isEmpty()) {
        actions << QStringLiteral("default") << notification.defaultAction;
    }
    if (capabilities.contains(QStringLiteral("actions"))) {
        for (const NotificationAction& action : notification.actions) {
            actions << action.key << action.label;
        }
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), notification.desktopEntry);
    if (!notification.icon.isNull()) {
        hints.insert(QStringLiteral("image-data"),
                     QVariant::fromValue(imageDataOf(notification.icon)));
    }
    QDBusMessage message = call("Notify");
    // The arguments go by position and type. The 0 replaces no earlier notification and must be
    // unsigned, and the desktop entry's name also serves as the icon name.
    message << QStringLiteral("Fenra") << 0u << notification.desktopEntry << notification.summary
            << lines.join(QLatin1Char('\n')) << actions << hints << ServerDefaultTimeout;
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, sent] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            reportFailure(reply.error());
            return;
        }
        // Recorded before `sent` runs, so the id is already known whatever the callback does.
        m_shown.insert(reply.value());
        if (sent) {
            sent();
        }
    });
}

// The server's signals also tell of other programs' notifications; ids not in m_shown are ignored.
void DesktopNotifications::serverActionInvoked(uint id, const QString& actionKey) {
    if (!m_shown.contains(id)) {
        return;
    }
    if (actionKey == QLatin1String("default")) {
        emit defaultActionInvoked();
    } else {
        emit actionInvoked(actionKey);
    }
}

void DesktopNotifications::notificationClosed(uint id, uint) {
    // From here on an action reported for this id is ignored, and the set does not grow with every
    // notification. Removing an unknown id does nothing.
    m_shown.remove(id);
}

} // namespace fenra
