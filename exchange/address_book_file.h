// Reading an address book file whole, within the size any address book has.
#pragma once

#include <cstddef>
#include <string>

namespace fenra {

/// Larger files are refused rather than read into memory.
inline constexpr std::size_t LargestAddressBook = 256u * 1024 * 1024;

/// The file's bytes. Throws IoError with the platform's text, or with a text saying it is
/// too large or no regular file (opening never waits on a FIFO).
std::string readAddressBookFile(const std::string& path);

} // namespace fenra
