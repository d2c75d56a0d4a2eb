#include "desktop/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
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
// Empty where the name would not fit a socket's address.
std::string activationSocketPath(const QString& folder) {
    const QByteArray socketIn = socketFolder();
    if (socketIn.isEmpty()) {
        return {};
    }
    const QString canonical = QDir(folder).canonicalPath();
    const QByteArray digest =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const std::string path = (socketIn + "/fenra-" + digest).toStdString();
    return fitsSocketAddress(path) ? path : std::string();
}

} // namespace

SingleInstance::SingleInstance(const QString& folder)
    : m_lock(QFile::encodeName(folder).toStdString()), m_socketPath(activationSocketPath(folder)) {
    m_first = claim();
    if (!m_first) {
        m_reached = callSocket(m_socketPath, ConnectTimeoutMs);
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
    if (!m_lock.isHeld()) {
        return false;
    }
    if (!m_socketPath.empty()) {
        listen();
    }
    return true;
}

void SingleInstance::listen() {
    m_socket.emplace(m_socketPath);
    if (!m_socket->isListening()) {
        return;
    }
    m_callNotifier =
        std::make_unique<QSocketNotifier>(m_socket->descriptor(), QSocketNotifier::Read);
    connect(m_callNotifier.get(), &QSocketNotifier::activated, this, [this] {
        for (int calls = m_socket->acceptPending(); calls > 0; --calls) {
            emit activationRequested();
        }
    });
}

} // namespace fenra
