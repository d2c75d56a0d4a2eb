#include "desktop/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace fenra {

namespace {

constexpr int ConnectTimeoutMs = 2000;

} // namespace

SingleInstance::SingleInstance(const QString& folder) : lock_(folder) {
    first_ = claim();
    if (!first_) {
        askRunningInstance();
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
    if (!lock_.Held()) {
        return false;
    }
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(lock_.Name());
    server_->listen(lock_.Name());
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            peer->deleteLater();
            emit activationRequested();
        }
    });
    return true;
}

void SingleInstance::askRunningInstance() {
    QLocalSocket socket;
    socket.connectToServer(lock_.Name());
    reached_ = socket.waitForConnected(ConnectTimeoutMs);
    if (reached_) {
        socket.disconnectFromServer();
    }
}

} // namespace fenra
