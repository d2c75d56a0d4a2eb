/*
 * Finds an executable file by name, with one search shared by an exact and a case-blind lookup.
 * The search decides which folders to try and accepts only executable regular files; the resolver
 * passed to it turns a folder and the rest of the name into a path. A name with a slash is tried
 * in one place only, a bare name in each search folder in order until one fits.
 */
#include "platform/core/program_path.h"

#include "platform/core/ascii_case.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fenra {

namespace {

constexpr const char* DefaultSearchPath = "/usr/local/bin:/usr/bin:/bin";

bool isExecutableFile(const std::string& path) {
    struct stat status {};
    // Directories carry execute permission as well, so the file type is checked first.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> searchFolders() {
    const char* variable = std::getenv("PATH");
    const std::string_view path = variable != nullptr ? variable : DefaultSearchPath;
    std::vector<std::string> folders;
    std::size_t start = 0;
    // The end itself is included so that a trailing colon counts as an empty entry: "/bin:" gives
    // "/bin" and ".", and an empty PATH gives ".".
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        // An empty entry means the current folder, as the shell reads it.
        folders.emplace_back(end == start ? "." : path.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

// The one entry of the folder spelt like `part` but for case.
std::optional<std::string> matchInFolder(const std::string& folder, std::string_view part) {
    struct stat status {};
    const std::string exact = folder + "/" + std::string(part);
    // The link itself is enough here; whether its target can be run is checked later, on the whole
    // path.
    if (::lstat(exact.c_str(), &status) == 0) {
        return std::string(part);
    }
    // An empty folder stands for the root, as the paths are built by adding "/" and a part.
    DIR* directory = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (directory == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> match;
    int matches = 0;
    while (const dirent* entry = ::readdir(directory)) {
        if (SameIgnoringAsciiCase(entry->d_name, part)) {
            match = entry->d_name;
            ++matches;
        }
    }
    ::closedir(directory);
    // With two or more spellings the order of the directory would decide, so none is taken.
    return matches == 1 ? match : std::nullopt;
}

// Corrects the path one part at a time, since each folder must have its real spelling before the
// next can be read. Empty parts from doubled slashes are skipped.
std::optional<std::string> resolveIgnoringCase(std::string folder, std::string_view path) {
    std::size_t start = 0;
    while (start < path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (!part.empty()) {
            const auto match = matchInFolder(folder, part);
            if (!match) {
                return std::nullopt;
            }
            folder += "/" + *match;
        }
        start = end + 1;
    }
    return folder;
}

template <typename Resolve>
std::optional<std::string> find(std::string_view name, const Resolve& resolve) {
    const auto executable = [&](const std::string& folder,
                                std::string_view rest) -> std::optional<std::string> {
        auto path = resolve(folder, rest);
        if (path && isExecutableFile(*path)) {
            return path;
        }
        return std::nullopt;
    };
    if (name.empty()) {
        return std::nullopt;
    }
    if (name.find('/') != std::string_view::npos) {
        // The leading slash is dropped because the resolver puts one after the folder: "" and
        // "usr/bin/x" give "/usr/bin/x".
        return name.front() == '/' ? executable("", name.substr(1)) : executable(".", name);
    }
    // A folder without a usable match is passed over, and the order of the folders outweighs
    // spelling: another case in an earlier folder wins over the exact name in a later one.
    for (const std::string& folder : searchFolders()) {
        if (auto path = executable(folder, name)) {
            return path;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindProgram(std::string_view name) {
    return find(name, [](const std::string& folder, std::string_view rest) {
        return std::optional<std::string>(folder + "/" + std::string(rest));
    });
}

std::optional<std::string> FindProgramIgnoringCase(std::string_view name) {
    return find(name, [](const std::string& folder, std::string_view rest) {
        return resolveIgnoringCase(folder, rest);
    });
}

} // namespace fenra
