#include "desktop/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <sys/stat.h>
#include <unistd.h>

namespace fenra {

namespace {

constexpr int ConnectTimeoutMs = 2000;

// No other user may create, replace or watch the socket: its folder is the user's own, open to
// no one else.
bool isPrivateFolder(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

// The session's runtime folder; without a usable one, a folder of the user's own in the
// temporary folder. Empty when neither is private, and then there is no socket.
QByteArray socketFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime)) {
        return runtime;
    }
    const QByteArray own =
        QFile::encodeName(QDir::tempPath()) + "/fenra-" + QByteArray::number(::getuid());
    ::mkdir(own.constData(), 0700);
    return isPrivateFolder(own) ? own : QByteArray();
}

// The folder's canonical path names its activation socket, so links to one folder share it.
QString activationSocketPath(const QString& folder) {
    const QByteArray socketIn = socketFolder();
    if (socketIn.isEmpty()) {
        return {};
    }
    const QString canonical = QDir(folder).canonicalPath();
    const QByteArray digest =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QFile::decodeName(socketIn + "/fenra-" + digest);
}

} // namespace

SingleInstance::SingleInstance(const QString& folder)
    : m_lock(QFile::encodeName(folder).toStdString()), m_socketName(activationSocketPath(folder)) {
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
    if (m_socketName.isEmpty()) {
        return true;
    }
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, whatever stands at the name was left by a Fenra that was killed.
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
    if (m_socketName.isEmpty()) {
        return;
    }
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    m_reached = socket.waitForConnected(ConnectTimeoutMs);
    if (m_reached) {
        socket.disconnectFromServer();
    }
}

} // namespace fenra
