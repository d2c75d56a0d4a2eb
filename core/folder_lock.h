// The lock of a data folder: the window holds it for its whole run, a command that rewrites
// fenra.fdb for as long as it writes, so that two processes never rewrite the same file.
#pragma once

#include <string>

namespace fenra {

class FolderLock final {
public:
    /// Tries to take the folder's lock at once, without waiting.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False when another process holds the folder. Where the folder cannot be locked it is
    /// true: Fenra still runs rather than refuse to.
    bool isHeld() const { return m_held; }

private:
    int m_descriptor = -1;
    bool m_held = false;
};

} // namespace fenra
