/*
 * Builds the path of a neighbouring program from the kernel's link to the running executable,
 * swapping the file name after the last slash.
 */
#include "core/fenra_programs.h"

#include <cerrno>
#include <climits>
#include <unistd.h>

namespace fenra {

std::optional<std::string> programBesideThisOne(std::string_view name) {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) {
        return std::nullopt;
    }
    // readlink cuts a long path without an error, so a full buffer may hold only part of it.
    if (static_cast<std::size_t>(length) == path.size()) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    path.resize(static_cast<std::size_t>(length));
    return path.erase(path.rfind('/') + 1).append(name);
}

} // namespace fenra
