/*
 * Writes text files through a buffer, and replaces a file by way of a scratch file. Lines gather
 * in memory and go to the descriptor once the buffer is large enough or the writer is closed;
 * system call failures on the way become exceptions. Text still in the buffer is lost unless close
 * or commit is called, as the destructor does not flush.
 */
#include "platform/core/text_writer.h"

#include "platform/core/errors.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace fenra {

namespace {
constexpr std::size_t FlushThreshold = 64 * 1024;
// Shared by all writers and counted down as bytes are written; a negative value means no limit.
long long writeLimit = -1;

void syncFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const char* folder = parent.empty() ? "." : parent.c_str();
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        throw EInOutError(ioErrorText(errno));
    }
    const int result = ::fsync(fd);
    // Kept before the close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    // EINVAL means that this kind of file cannot be synced, which is no write error.
    if (result != 0 && error != EINVAL) {
        throw EInOutError(ioErrorText(error));
    }
}
} // namespace

void TextWriter::setWriteLimitForTests(long long bytes) {
    writeLimit = bytes;
}

TextWriter::TextWriter(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        throw EInOutError(ioErrorText(errno));
    }
}

TextWriter::~TextWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void TextWriter::writeLine(std::string_view text) {
    pending_.append(text);
    pending_.append("\r\n");
    if (pending_.size() >= FlushThreshold) {
        flush();
    }
}

void TextWriter::writeRaw(const char* data, std::size_t size) {
    while (size > 0) {
        if (writeLimit >= 0 && static_cast<long long>(size) > writeLimit) {
            throw EInOutError(ioErrorText(ENOSPC));
        }
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw EInOutError(ioErrorText(errno));
        }
        if (writeLimit >= 0) {
            writeLimit -= written;
        }
        // A write may take only part of the data, so the loop goes on with the rest.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void TextWriter::flush() {
    if (fd_ < 0) {
        throw EInOutError(ioErrorText(EBADF));
    }
    std::string data;
    // Emptied before writing, so a flush after a failed one does not write the same bytes twice.
    data.swap(pending_);
    writeRaw(data.data(), data.size());
}

void TextWriter::syncToDisk() {
    if (::fsync(fd_) != 0 && errno != EINVAL) {
        throw EInOutError(ioErrorText(errno));
    }
}

void TextWriter::close() {
    flush();
    const int fd = fd_;
    // Cleared first, so the destructor does not close the descriptor again even when this close
    // fails.
    fd_ = -1;
    if (::close(fd) != 0) {
        throw EInOutError(ioErrorText(errno));
    }
}

ReplacingTextWriter::ReplacingTextWriter(const std::string& target, const std::string& scratch)
    : TextWriter(scratch), target_(target) {}

ReplacingTextWriter::~ReplacingTextWriter() {
    if (!committed_) {
        std::remove(path().c_str());
    }
}

void ReplacingTextWriter::commit() {
    flush();
    // The contents must be on disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    syncToDisk();
    close();
    if (std::rename(path().c_str(), target_.c_str()) != 0) {
        throw EInOutError(ioErrorText(errno));
    }
    // Set before the folder is synced: the scratch name is already gone, so the destructor has
    // nothing to remove even if that sync throws.
    committed_ = true;
    syncFolderOf(target_);
}

} // namespace fenra
