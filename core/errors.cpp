/*
 * Maps an errno to one of a few fixed texts, several causes sharing one, and falls back to the C
 * library's description for the rest.
 */
#include "core/errors.h"

#include <cerrno>
#include <cstring>

namespace fenra {

std::string ioErrorText(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return "File not found";
    case ENOTDIR:
        return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
        return "Access denied";
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return "Disk full";
    default:
        return std::string("I/O error: ") + std::strerror(errorNumber);
    }
}

} // namespace fenra
