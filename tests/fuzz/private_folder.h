// Fuzz targets work on bare file names in a private working folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fenra::fuzz {

/// Makes a private temporary folder current, once per process.
void enterPrivateFolder();

/// Writes the fuzzer's bytes as the named file.
void writeInput(const std::string& name, const std::uint8_t* data, std::size_t size);

} // namespace fenra::fuzz
