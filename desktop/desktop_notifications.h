// Desktop notifications through org.freedesktop.Notifications on the session bus.
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QDBusMessage;

class QDBusConnection;

namespace fenra {

struct NotificationAction {
    QString key;
    QString label;
};

struct DesktopNotification {
    QString summary;
    /// Plain text, one line each; escaped when the server reads markup.
    QStringList bodyLines;
    QImage icon;
    /// The desktop entry's name without ".desktop", for the server to find the program.
    QString desktopEntry;
    /// The label of the default action (a click on the notification); none when empty.
    QString defaultAction;
    /// Buttons besides the default action, shown by servers that show actions.
    QList<NotificationAction> actions;
};

class DesktopNotifications final : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifications(QObject* parent = nullptr);

    /// Sends without waiting. Without a server, or when it refuses, nothing shows and one
    /// line goes to standard error; `sent` runs only once the server has shown it.
    void send(const DesktopNotification& notification, std::function<void()> sent = {});

signals:
    /// The user chose the default action of one of our notifications.
    void defaultActionInvoked();
    /// The user chose one of the other actions, known by its key.
    void actionInvoked(const QString& key);

private slots:
    void serverActionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);

private:
    void followServer(QDBusConnection& bus);
    void notify(const DesktopNotification& notification, const QStringList& capabilities,
                const std::function<void()>& sent);

    QSet<uint> m_shown;
    bool m_followsServer = false;
};

} // namespace fenra
