/*
 * Gives the fuzzing process one temporary working folder and puts the fuzzer's bytes into files
 * there.
 */
#include "tests/fuzz/private_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fenra::fuzz {

void enterPrivateFolder() {
    // The static initialiser runs on the first call alone, so later inputs work among the files
    // that earlier ones left.
    static const bool entered = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fenra-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        std::filesystem::current_path(pattern);
        return true;
    }();
    (void)entered;
}

void writeInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fenra::fuzz
