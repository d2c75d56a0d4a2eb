/*
 * Makes the folder in the constructor and deletes it in the destructor; failure to make it shows
 * only as an empty m_path, and errors in deleting are ignored.
 */
#include "core/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fenra {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "fenra-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so pattern then holds the real path.
    if (!error && ::mkdtemp(pattern.data()) != nullptr) {
        m_path = std::move(pattern);
    }
}

TemporaryFolder::~TemporaryFolder() {
    if (isValid()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
}

} // namespace fenra
