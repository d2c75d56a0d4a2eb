#include "desktop/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

namespace fenra {

namespace {

constexpr int ConnectTimeoutMs = 2000;

// The folder's canonical path names its activation socket, so links to one folder share it.
QString activationSocketName(const QString& folder) {
    const QString canonical = QDir(folder).canonicalPath();
    const QByteArray digest =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("fenra-") + QString::fromLatin1(digest);
}

} // namespace

SingleInstance::SingleInstance(const QString& folder)
    : m_lock(QFile::encodeName(folder).toStdString()), m_socketName(activationSocketName(folder)) {
    m_first = claim();
    if (!m_first) {
        askRunningInstance();
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
    if (!m_lock.isHeld()) {
        return false;
    }
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_socketName);
    m_server->listen(m_socketName);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server->nextPendingConnection()) {
            peer->deleteLater();
            emit activationRequested();
        }
    });
    return true;
}

void SingleInstance::askRunningInstance() {
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    m_reached = socket.waitForConnected(ConnectTimeoutMs);
    if (m_reached) {
        socket.disconnectFromServer();
    }
}

} // namespace fenra
