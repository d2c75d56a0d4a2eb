#include "core/unix_socket.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fenra {

namespace {

constexpr int WaitingCallsLimit = 16;
constexpr int CallRetryMs = 10;

std::optional<sockaddr_un> socketAddress(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

const sockaddr* asSocketAddress(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

int newSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// A full queue turns a call away at once rather than let it wait, so it is tried again until
// the time is up.
bool connectWithin(int descriptor, const sockaddr_un& address, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (::connect(descriptor, asSocketAddress(address), sizeof(address)) != 0) {
        if ((errno != EAGAIN && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        ::poll(nullptr, 0, CallRetryMs);
    }
    return true;
}

} // namespace

bool fitsSocketAddress(const std::string& path) {
    return socketAddress(path).has_value();
}

ListeningSocket::ListeningSocket(const std::string& path) : m_path(path) {
    if (!bindAndListen()) {
        close();
    }
}

ListeningSocket::~ListeningSocket() {
    close();
}

bool ListeningSocket::bindAndListen() {
    const std::optional<sockaddr_un> address = socketAddress(m_path);
    if (!address || (m_descriptor = newSocket()) < 0) {
        return false;
    }
    struct stat status {};
    // The caller holds the folder's lock: a socket at the name is one a killed Fenra left.
    if (::lstat(m_path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
        ::unlink(m_path.c_str());
    }
    if (::bind(m_descriptor, asSocketAddress(*address), sizeof(*address)) != 0 ||
        ::lstat(m_path.c_str(), &status) != 0) {
        return false;
    }
    m_device = status.st_dev;
    m_inode = status.st_ino;
    m_madeFile = true;
    // Private before anyone can call; until then the folder, the user's own, keeps others out.
    return ::chmod(m_path.c_str(), 0600) == 0 && ::listen(m_descriptor, WaitingCallsLimit) == 0;
}

void ListeningSocket::close() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    struct stat status {};
    // A later Fenra may have put its own socket here (where the folder could not be locked).
    if (m_madeFile && ::lstat(m_path.c_str(), &status) == 0 && status.st_dev == m_device &&
        status.st_ino == m_inode) {
        ::unlink(m_path.c_str());
    }
    m_madeFile = false;
}

int ListeningSocket::acceptPending() {
    int calls = 0;
    for (;;) {
        const int peer = ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer >= 0) {
            ::close(peer);
            ++calls;
        } else if (errno != EINTR && errno != ECONNABORTED) {
            return calls;
        }
    }
}

bool callSocket(const std::string& path, int timeoutMs) {
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address) {
        return false;
    }
    const int descriptor = newSocket();
    if (descriptor < 0) {
        return false;
    }
    const bool reached = connectWithin(descriptor, *address, timeoutMs);
    ::close(descriptor);
    return reached;
}

} // namespace fenra
