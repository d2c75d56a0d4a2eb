#include "desktop/folder_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fenra {

namespace {

// The folder's canonical path names its activation socket, so links to one folder share it.
QString lockName(const QString& folder) {
    const QString canonical = QDir(folder).canonicalPath();
    const QByteArray digest =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("fenra-") + QString::fromLatin1(digest);
}

} // namespace

FolderLock::FolderLock(const QString& folder) : name_(lockName(folder)) {
    // The lock is on the folder itself, so that starts from sessions with different runtime
    // folders (a desktop and an ssh login) still see each other. The kernel drops it when its
    // process ends, however it ends.
    fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Where the folder cannot be locked, Fenra still runs rather than refuse to.
    held_ = fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

} // namespace fenra
