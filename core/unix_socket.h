// Unix stream sockets named by a path: how a later Fenra calls the running one.
#pragma once

#include <string>
#include <sys/types.h>

namespace fenra {

/// Whether a socket can have this path as its name: a longer one would be cut short.
bool fitsSocketAddress(const std::string& path);

class ListeningSocket final {
public:
    /// Listens at `path`, in place of whatever socket was left there; only this user may call.
    explicit ListeningSocket(const std::string& path);
    /// Removes the socket's file while it is still this socket's.
    ~ListeningSocket();
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    bool isListening() const { return m_descriptor >= 0; }
    /// Readable while calls wait.
    int descriptor() const { return m_descriptor; }
    /// Takes every waiting call and hangs up at once; returns how many there were.
    int acceptPending();

private:
    bool bindAndListen();
    void close();

    std::string m_path;
    int m_descriptor = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_madeFile = false;
};

/// Calls the socket at `path` and hangs up; false when no one took the call within the time.
bool callSocket(const std::string& path, int timeoutMs);

} // namespace fenra
