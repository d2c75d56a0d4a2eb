// One address book of Evolution Data Server, opened over D-Bus and followed through a view.
#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QDBusMessage;

namespace fenra {

class EdsAddressBook final : public QObject {
    Q_OBJECT
public:
    EdsAddressBook(const QDBusConnection& bus, const QString& sourceUid, const QString& displayName,
                   QObject* parent = nullptr);
    /// Lets the service go of the book and its view, without waiting for it.
    ~EdsAddressBook() override;

    /// Asks the factory for the book; every step answers asynchronously.
    void open();
    /// True once the first contents are read, or the book failed to open.
    bool isRead() const { return m_read; }
    QStringList cards() const { return m_cardsByUid.values(); }

signals:
    /// The first contents are read, or the book could not be opened (then it holds no cards).
    void read();
    /// A contact was added, changed or removed after the first contents.
    void changed();

private slots:
    void objectsAdded(const QStringList& cardsAndUids);
    void objectsRemoved(const QStringList& uids);
    void viewComplete(const QString& errorName, const QString& errorMessage);

private:
    using Step = void (EdsAddressBook::*)(const QDBusMessage& reply);
    /// Runs `next` with the reply, or fails with its error; null `next` only checks for one.
    void whenAnswered(const QDBusMessage& call, Step next);
    void openBook(const QDBusMessage& factoryReply);
    void createView(const QDBusMessage& openReply);
    void startView(const QDBusMessage& viewReply);
    void fail(const QString& message);
    void finishReading();
    QDBusMessage bookCall(const QString& method) const;

    QDBusConnection m_bus;
    QString m_sourceUid;
    QString m_displayName;
    QString m_service;
    QString m_bookPath;
    QString m_viewPath;
    QHash<QString, QString> m_cardsByUid;
    bool m_read = false;
    bool m_retried = false;
};

} // namespace fenra
