/*
 * Gives a test a working folder of its own and reads and writes files there byte for byte. SetUp
 * remembers the current folder before it enters the new one, and TearDown returns there before it
 * deletes. The current folder belongs to the whole process, so such tests cannot run side by side
 * in threads.
 */
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fenra::test {

void TempFolderTest::SetUp() {
    m_previous = std::filesystem::current_path().string();
    // mkdtemp writes the chosen name over the X's, so the pattern is the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "fenra-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    std::filesystem::current_path(folder);
}

void TempFolderTest::TearDown() {
    std::filesystem::current_path(m_previous);
    std::error_code ignored;
    // A test may have taken rights from the folder; without them its entries could not be removed.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder, ignored);
}

std::string readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

std::vector<std::string> readCrLfLines(const std::string& path) {
    const std::string bytes = readBytes(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        // A last line without CR LF still counts: "a\r\nb" gives "a" and "b", "a\r\n" just "a".
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string fixturePath(const std::string& name) {
    return std::string(FENRA_FIXTURES) + "/" + name;
}

std::vector<std::string> scratchFilesOf(const std::string& stem) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (name == stem || name.starts_with(stem + ".")) {
            found.push_back(name);
        }
    }
    return found;
}

} // namespace fenra::test
