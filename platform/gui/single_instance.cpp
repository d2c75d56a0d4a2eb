#include "platform/gui/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fenra {

namespace {

constexpr int ConnectTimeoutMs = 2000;

// The folder's canonical path names the socket, so links to one folder share it.
QString instanceName(const QString& folder) {
    const QString canonical = QDir(folder).canonicalPath();
    const QByteArray digest =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("fenra-") + QString::fromLatin1(digest);
}

} // namespace

SingleInstance::SingleInstance(const QString& folder) : name_(instanceName(folder)) {
    first_ = claim(folder);
    if (!first_) {
        askRunningInstance();
    }
}

SingleInstance::~SingleInstance() {
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
}

bool SingleInstance::claim(const QString& folder) {
    // The lock is on the folder itself, so that starts from sessions with different runtime
    // folders (a desktop and an ssh login) still see each other. The kernel drops it when its
    // process ends, however it ends.
    lockFd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Where the folder cannot be locked, Fenra still starts rather than refuse to run.
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return false;
    }
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(name_);
    server_->listen(name_);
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
    socket.connectToServer(name_);
    reached_ = socket.waitForConnected(ConnectTimeoutMs);
    if (reached_) {
        socket.disconnectFromServer();
    }
}

} // namespace fenra
