// Reports what GnomeAddressBooks reads from the session bus, one JSON line per event, for
// test_gnome_address_books.py.
#include "desktop/gnome_address_books.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>

namespace {

void report(const QJsonObject& event) {
    std::printf("%s\n", QJsonDocument(event).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    fenra::GnomeAddressBooks books(QDBusConnection::sessionBus());
    QObject::connect(&books, &fenra::GnomeAddressBooks::cardsChanged, [&books] {
        report({{"cards", QJsonArray::fromStringList(books.cards())}});
    });
    report({{"available", books.isAvailable()}});
    books.start();
    report({{"started", true}});
    // Shows that the event loop runs while the service has not answered yet.
    QTimer::singleShot(0, [] { report({{"idle", true}}); });
    return QCoreApplication::exec();
}
