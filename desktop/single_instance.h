// One Fenra per data folder: a second start hands over to the running one and ends, so that
// two processes never rewrite the same fenra.fdb.
#pragma once

#include "core/folder_lock.h"
#include "core/unix_socket.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>

class QSocketNotifier;

namespace fenra {

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    /// Claims the folder. When another Fenra holds it, asks that one to come forward and
    /// `isFirst` is false.
    explicit SingleInstance(const QString& folder);
    ~SingleInstance() override;

    bool isFirst() const { return m_first; }
    /// When not first: whether the running one got the request (it listens in its own
    /// session's runtime folder, which may not be this one's).
    bool reachedRunningInstance() const { return m_reached; }

signals:
    /// A later start in the same folder asked this one to show itself.
    void activationRequested();

private:
    bool claim();
    void listen();

    FolderLock m_lock;
    std::string m_socketPath;
    std::optional<ListeningSocket> m_socket;
    std::unique_ptr<QSocketNotifier> m_callNotifier;
    bool m_first = false;
    bool m_reached = false;
};

} // namespace fenra
