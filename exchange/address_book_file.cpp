/*
 * Reads a file in 64 KB pieces into one string until read reports the end, with the descriptor
 * closed on every way out, exceptions included.
 */
#include "exchange/address_book_file.h"

#include "core/errors.h"
#include "core/file_system.h"

#include <cerrno>
#include <unistd.h>

namespace fenra {

namespace {

class OpenFile final {
public:
    explicit OpenFile(const std::string& path) : m_descriptor(openRegularFile(path)) {}
    ~OpenFile() { ::close(m_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return m_descriptor; }

private:
    int m_descriptor;
};

} // namespace

std::string readAddressBookFile(const std::string& path) {
    const OpenFile file(path);
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.fd(), buffer, sizeof buffer);
        if (count == 0) {
            return bytes;
        }
        if (count < 0) {
            // A signal came before any byte was read, so nothing is lost by asking again.
            if (errno == EINTR) {
                continue;
            }
            throw IoError(ioErrorText(errno));
        }
        // Checked before the append, so the string never grows past the limit; a file of exactly
        // 268435456 bytes still passes.
        if (bytes.size() + static_cast<std::size_t>(count) > LargestAddressBook) {
            throw IoError("It is larger than " +
                          std::to_string(LargestAddressBook / (1024 * 1024)) +
                          " MB, more than an address book holds");
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace fenra
