/*
 * Collects text in memory, passes it to a POSIX descriptor in large blocks and reports failed
 * writes as IoError. A plain writer empties its file on opening and fills it in place. A replacing
 * writer resolves links and checks the target, creates a scratch file beside it and copies the
 * target's access; commit then flushes, syncs, closes, renames and syncs the folder, in that
 * order. Destructors write nothing, so text still pending is lost unless close or commit ran.
 */
#include "core/text_writer.h"

#include "core/errors.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fenra {

namespace {
constexpr std::size_t FlushThreshold = 64 * 1024;
constexpr int MaxLinkHops = 40;
constexpr int ScratchAttempts = 100;
constexpr std::size_t ScratchSuffixLength = 8;
constexpr mode_t NewFileMode = 0644;
long long writeLimit = -1;

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

/// The kernel's protected-symlinks rule: in a sticky, world-writable folder a link is followed
/// only by its owner or when it belongs to the folder's owner.
bool mayFollowLink(const std::filesystem::path& link) {
    struct stat linkStatus {};
    struct stat folderStatus {};
    if (::lstat(link.c_str(), &linkStatus) != 0 ||
        ::stat(folderOf(link).c_str(), &folderStatus) != 0) {
        throw IoError(ioErrorText(errno));
    }
    const bool sharedFolder =
        (folderStatus.st_mode & S_ISVTX) != 0 && (folderStatus.st_mode & S_IWOTH) != 0;
    return !sharedFolder || linkStatus.st_uid == ::geteuid() ||
           linkStatus.st_uid == folderStatus.st_uid;
}

/// Where a chain of symbolic links at `path` ends; that entry itself need not exist.
std::string linkTargetOf(const std::string& path) {
    std::filesystem::path current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        std::error_code error;
        // A failed lookup counts as no link, so a missing entry ends the chain and the stat in
        // writableTargetOf reports other errors.
        if (!std::filesystem::is_symlink(current, error)) {
            return current.string();
        }
        if (!mayFollowLink(current)) {
            throw IoError(ioErrorText(EACCES));
        }
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) {
            throw IoError(ioErrorText(error.value()));
        }
        // A relative link counts from its own folder: /a/b/link to ../c becomes /a/b/../c.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    // A chain of 39 links still ends in the fortieth pass; 40 links, or a cycle, arrive here.
    throw IoError(ioErrorText(ELOOP));
}

/// The resolved target, refused as writing in place would refuse it: only a missing entry or a
/// regular file the user may write is replaced.
std::string writableTargetOf(const std::string& path) {
    const std::string target = linkTargetOf(path);
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return target;
        }
        throw IoError(ioErrorText(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        throw IoError(ioErrorText(EACCES));
    }
    // Renaming needs rights on the folder only, so without this a read-only file would be
    // replaced. AT_EACCESS asks for the effective user, as opening the file would.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        throw IoError(ioErrorText(errno));
    }
    return target;
}

std::string randomSuffix() {
    static constexpr std::string_view Letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string suffix(ScratchSuffixLength, ' ');
    for (char& letter : suffix) {
        letter = Letters[pick(source)];
    }
    return suffix;
}

/// The owner cannot be given away, but the group may be one the user belongs to.
void takeAccessOf(const std::string& target, int fd) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        return;
    }
    // An owner of -1 leaves the owner alone; a group that cannot be set is tolerated and the file
    // keeps the one it has.
    if (::fchown(fd, static_cast<uid_t>(-1), status.st_gid) != 0) {
        errno = 0;
    }
    // This follows fchown, which may clear the set-user-ID and set-group-ID bits. The mask drops
    // the file type: 0100644 becomes 0644.
    if (::fchmod(fd, status.st_mode & 07777) != 0) {
        throw IoError(ioErrorText(errno));
    }
}

void syncFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const char* folder = parent.empty() ? "." : parent.c_str();
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        throw IoError(ioErrorText(errno));
    }
    const int result = ::fsync(fd);
    // Saved first, because close may change errno.
    const int error = errno;
    ::close(fd);
    // EINVAL means that the folder's file system does not support syncing, which is no failure of
    // the rename.
    if (result != 0 && error != EINVAL) {
        throw IoError(ioErrorText(error));
    }
}
} // namespace

void TextWriter::setWriteLimitForTests(long long bytes) {
    writeLimit = bytes;
}

TextWriter::TextWriter(const std::string& path) : m_path(path) {
    m_descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NewFileMode);
    if (m_descriptor < 0) {
        throw IoError(ioErrorText(errno));
    }
}

TextWriter::TextWriter(Opened opened)
    : m_descriptor(opened.descriptor), m_path(std::move(opened.path)) {}

TextWriter::~TextWriter() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

void TextWriter::writeLine(std::string_view text) {
    m_pending.append(text);
    write("\r\n");
}

void TextWriter::write(std::string_view bytes) {
    m_pending.append(bytes);
    if (m_pending.size() >= FlushThreshold) {
        flush();
    }
}

void TextWriter::writeRaw(const char* data, std::size_t size) {
    while (size > 0) {
        // The whole block is refused when it exceeds what is left: with 100 left, a block of 150
        // writes nothing, while one of 60 leaves 40.
        if (writeLimit >= 0 && static_cast<long long>(size) > writeLimit) {
            throw IoError(ioErrorText(ENOSPC));
        }
        const ssize_t written = ::write(m_descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw IoError(ioErrorText(errno));
        }
        if (writeLimit >= 0) {
            writeLimit -= written;
        }
        // A write may take only part: after 1000 of 4096 bytes the next pass offers the remaining
        // 3096.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void TextWriter::flush() {
    if (m_descriptor < 0) {
        throw IoError(ioErrorText(EBADF));
    }
    std::string data;
    // Emptied before writing, so a later flush does not repeat bytes of a block that failed
    // halfway.
    data.swap(m_pending);
    writeRaw(data.data(), data.size());
}

void TextWriter::syncToDisk() {
    if (::fsync(m_descriptor) != 0 && errno != EINVAL) {
        throw IoError(ioErrorText(errno));
    }
}

void TextWriter::close() {
    flush();
    const int fd = m_descriptor;
    // Cleared before the result is known, so the destructor does not close the same number again
    // after a failure.
    m_descriptor = -1;
    if (::close(fd) != 0) {
        throw IoError(ioErrorText(errno));
    }
}

/// A new file of its own in the target's folder: an entry already there, whoever made it and
/// whatever it is, is left alone and another name tried.
ReplacingTextWriter::Opened ReplacingTextWriter::createScratchBeside(const std::string& target,
                                                                     const std::string& scratch) {
    // Only the last part of the scratch path is used: for /data/list.txt and /tmp/new the stem is
    // /data/new. Sharing the target's folder lets the rename stay within one file system.
    const std::filesystem::path stem = folderOf(target) / std::filesystem::path(scratch).filename();
    for (int attempt = 0;; ++attempt) {
        std::string path = stem.string() + "." + randomSuffix();
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return {fd, std::move(path)};
        }
        if (errno != EEXIST || attempt + 1 == ScratchAttempts) {
            throw IoError(ioErrorText(errno));
        }
    }
}

ReplacingTextWriter::ReplacingTextWriter(const std::string& target, const std::string& scratch)
    : ReplacingTextWriter(writableTargetOf(target), scratch, Resolved{}) {}

// The base is built before m_target, so createScratchBeside reads target before it is moved from.
ReplacingTextWriter::ReplacingTextWriter(std::string target, const std::string& scratch, Resolved)
    : TextWriter(createScratchBeside(target, scratch)), m_target(std::move(target)) {
    try {
        takeAccessOf(m_target, descriptor());
    } catch (const IoError&) {
        // The destructor does not run for an object whose constructor throws, so the scratch file
        // is removed here; the base's destructor closes it.
        std::remove(path().c_str());
        throw;
    }
}

ReplacingTextWriter::~ReplacingTextWriter() {
    if (!m_committed) {
        std::remove(path().c_str());
    }
}

void ReplacingTextWriter::commit() {
    flush();
    // The data must be on disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    syncToDisk();
    close();
    if (std::rename(path().c_str(), m_target.c_str()) != 0) {
        throw IoError(ioErrorText(errno));
    }
    // Set as soon as the scratch name is gone, so the destructor removes nothing even if syncing
    // the folder throws.
    m_committed = true;
    syncFolderOf(m_target);
}

} // namespace fenra
