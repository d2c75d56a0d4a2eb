// The lock of a data folder: the window holds it for its whole run, a command that rewrites
// fenra.fdb for as long as it writes, so that two processes never rewrite the same file.
#pragma once

#include <QString>

namespace fenra {

class FolderLock final {
public:
    /// Tries to take the folder's lock at once, without waiting.
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False when another process holds the folder. Where the folder cannot be locked it is
    /// true: Fenra still runs rather than refuse to.
    bool Held() const { return held_; }
    /// Names the folder's lock and its window's activation socket.
    const QString& Name() const { return name_; }

private:
    QString name_;
    int fd_ = -1;
    bool held_ = false;
};

} // namespace fenra
