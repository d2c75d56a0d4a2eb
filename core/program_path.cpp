/*
 * Turns a program name into the path of a file that can be run. A name with a slash is tried at
 * that one place; any other is tried in the folders of PATH in their order, and the first hit is
 * returned. PATH is read anew for each such search.
 */
#include "core/program_path.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fenra {

namespace {

constexpr const char* DefaultSearchPath = "/usr/local/bin:/usr/bin:/bin";

// stat follows links, so a link to a program counts. Folders can pass X_OK too, hence the test for
// a regular file.
bool isExecutableFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> searchFolders() {
    const char* variable = std::getenv("PATH");
    const std::string_view path = variable != nullptr ? variable : DefaultSearchPath;
    std::vector<std::string> folders;
    std::size_t start = 0;
    // With <= a final colon still yields its empty entry: "/bin:" gives "/bin" and ".".
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        // An empty entry means the current folder, as the shell reads it.
        folders.emplace_back(end == start ? "." : path.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

} // namespace

std::optional<std::string> findProgram(std::string_view name) {
    const auto executable = [](const std::string& folder,
                               std::string_view rest) -> std::optional<std::string> {
        std::string path = folder + "/" + std::string(rest);
        if (isExecutableFile(path)) {
            return path;
        }
        return std::nullopt;
    };
    if (name.empty()) {
        return std::nullopt;
    }
    if (name.find('/') != std::string_view::npos) {
        // The leading slash is taken off because the lambda adds one: "/bin/sh" becomes "" + "/" +
        // "bin/sh".
        return name.front() == '/' ? executable("", name.substr(1)) : executable(".", name);
    }
    for (const std::string& folder : searchFolders()) {
        if (auto path = executable(folder, name)) {
            return path;
        }
    }
    return std::nullopt;
}

} // namespace fenra
