#include "platform/gui/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fenra {

namespace {

constexpr int ConnectTimeoutMs = 2000;

QString runtimeFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// The folder's canonical path names its lock, so links to one folder share it.
QString instanceName(const QString& folder) {
    const QString canonical = QDir(folder).canonicalPath();
    const QByteArray digest =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("fenra-") + QString::fromLatin1(digest);
}

} // namespace

SingleInstance::SingleInstance(const QString& folder) : name_(instanceName(folder)) {
    first_ = claim();
    if (!first_) {
        askRunningInstance();
    }
}

SingleInstance::~SingleInstance() {
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
}

bool SingleInstance::claim() {
    // The kernel drops the lock when its process ends, however it ends.
    const QByteArray lockPath =
        QFile::encodeName(runtimeFolder() + QLatin1Char('/') + name_ + QStringLiteral(".lock"));
    lockFd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Without a runtime folder to lock in, Fenra still starts rather than refuse to run.
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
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
    if (socket.waitForConnected(ConnectTimeoutMs)) {
        socket.disconnectFromServer();
    }
}

} // namespace fenra
