// The contacts of every enabled address book GNOME's address book service (Evolution Data
// Server) serves, read and followed over D-Bus without ever waiting on it.
#pragma once

#include "desktop/eds_source_data.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace fenra {

class EdsAddressBook;

class GnomeAddressBooks final : public QObject {
    Q_OBJECT
public:
    explicit GnomeAddressBooks(const QDBusConnection& bus, QObject* parent = nullptr);

    /// The service is on the bus, or the bus can start it.
    bool isAvailable() const;
    /// Reads all enabled books, then follows their contacts and the list of books.
    void start();
    /// Every contact as vCard text, as the service gives it.
    QStringList cards() const;

signals:
    /// After start() finished reading, and on every change since.
    void cardsChanged();

private slots:
    void sourceAdded(const QDBusMessage& message);
    void sourceRemoved(const QDBusMessage& message);
    void sourcePropertiesChanged(const QString& interface, const QVariantMap& changed,
                                 const QStringList& invalidated, const QDBusMessage& message);

private:
    struct Source {
        QString uid;
        EdsSourceData data;
    };

    void followRestarts();
    /// Reads every source afresh, as at the start or after the service restarted.
    void readRegistry();
    /// The factory restarted: every book is opened again through it.
    void reopenBooks();
    void sourcesRead(const QDBusMessage& reply);
    void readSourceData(const QString& path);
    void readSource(const QString& path, const QVariantMap& properties);
    bool isEffectivelyEnabled(const Source& source) const;
    /// Opens the books that are enabled and not open, closes those that no longer are.
    void followSources();
    bool allBooksRead() const;
    /// Tells of the cards once the first reading is done, and of every change after it.
    void announce();

    QDBusConnection m_bus;
    QHash<QString, Source> m_sourcesByPath;
    QHash<QString, EdsAddressBook*> m_booksByUid;
    QSet<QString> m_servicesGone;
    bool m_started = false;
    bool m_registryRead = false;
    bool m_announced = false;
};

} // namespace fenra
