/*
 * Thin wrappers over POSIX file calls: the queries and setCurrentDirectory answer false on
 * failure, while the others throw IoError with the text for errno.
 */
#include "core/file_system.h"

#include "core/errors.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fenra {

bool fileExists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool fileIsEmpty(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0;
}

int openRegularFile(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would wait before fstat could
    // reject it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw IoError(ioErrorText(errno));
    }
    struct stat status {};
    // The error is saved before close can change errno; anything but a regular file counts as
    // EACCES, so "Access denied".
    const int error = ::fstat(fd, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EACCES;
    if (error != 0) {
        ::close(fd);
        throw IoError(ioErrorText(error));
    }
    return fd;
}

void deleteFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) {
        throw IoError(ioErrorText(errno));
    }
}

std::string currentDirectory() {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr) {
        throw IoError(ioErrorText(errno));
    }
    return buffer;
}

bool setCurrentDirectory(const std::string& path) {
    return ::chdir(path.c_str()) == 0;
}

} // namespace fenra
