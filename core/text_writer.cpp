#include "core/text_writer.h"

#include "core/errors.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fenra {

namespace {
constexpr std::size_t FlushThreshold = 64 * 1024;
constexpr int MaxLinkHops = 40;
constexpr int ScratchAttempts = 3;
constexpr mode_t NewFileMode = 0644;
long long writeLimit = -1;

/// Where a chain of symbolic links at `path` ends; that entry itself need not exist.
std::string linkTargetOf(const std::string& path) {
    std::filesystem::path current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(current, error)) {
            return current.string();
        }
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) {
            throw IoError(ioErrorText(error.value()));
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    throw IoError(ioErrorText(ELOOP));
}

std::string scratchBeside(const std::string& target, const std::string& scratch) {
    return (std::filesystem::path(target).parent_path() / std::filesystem::path(scratch).filename())
        .string();
}

/// Whatever another program left at the scratch name, a planted link included, is removed
/// rather than written through; a new entry appearing meanwhile only costs another attempt.
int createScratch(const std::string& path) {
    for (int attempt = 0;; ++attempt) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            throw IoError(ioErrorText(errno));
        }
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST || attempt + 1 == ScratchAttempts) {
            throw IoError(ioErrorText(errno));
        }
    }
}

/// The owner cannot be given away, but the group may be one the user belongs to.
void takeAccessOf(const std::string& target, int fd) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        return;
    }
    if (::fchown(fd, static_cast<uid_t>(-1), status.st_gid) != 0) {
        errno = 0;
    }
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
    const int error = errno;
    ::close(fd);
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

TextWriter::TextWriter(const std::string& path, Scratch)
    : m_descriptor(createScratch(path)), m_path(path) {}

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
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void TextWriter::flush() {
    if (m_descriptor < 0) {
        throw IoError(ioErrorText(EBADF));
    }
    std::string data;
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
    m_descriptor = -1;
    if (::close(fd) != 0) {
        throw IoError(ioErrorText(errno));
    }
}

ReplacingTextWriter::ReplacingTextWriter(const std::string& target, const std::string& scratch)
    : ReplacingTextWriter(linkTargetOf(target), scratch, Resolved{}) {}

ReplacingTextWriter::ReplacingTextWriter(std::string target, const std::string& scratch, Resolved)
    : TextWriter(scratchBeside(target, scratch), Scratch{}), m_target(std::move(target)) {
    try {
        takeAccessOf(m_target, descriptor());
    } catch (const IoError&) {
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
    syncToDisk();
    close();
    if (std::rename(path().c_str(), m_target.c_str()) != 0) {
        throw IoError(ioErrorText(errno));
    }
    m_committed = true;
    syncFolderOf(m_target);
}

} // namespace fenra
