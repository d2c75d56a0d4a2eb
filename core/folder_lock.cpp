#include "core/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fenra {

FolderLock::FolderLock(const std::string& folder) {
    // The lock is on the folder itself, so that starts from sessions with different runtime
    // folders (a desktop and an ssh login) still see each other. The kernel drops it when its
    // process ends, however it ends.
    m_descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_held =
        m_descriptor < 0 || ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

} // namespace fenra
