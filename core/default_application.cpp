/*
 * Finds the application for a MIME type by searching lists of desktop ids in falling order of
 * importance. defaultApplication tries explicit defaults first, then added associations, then the
 * cache of what installed applications declare. Each step goes through firstInstalled, which gets
 * ids from listed and resolves them with installedApplication, so an id that resolves to nothing
 * yields to the next. Environment variables are read afresh on each call, and nothing is kept here
 * between calls.
 */
#include "core/default_application.h"

#include "core/ascii_case.h"
#include "core/key_file.h"
#include "core/program_path.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fenra {

namespace {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further separator the end is the text's size, and the start then moves past it
        // and stops the loop. Empty parts are skipped: ":/a::/b" gives "/a" and "/b".
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            parts.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads the same as an empty one; a std::string must not be built from null.
    return value != nullptr ? value : "";
}

// A base-folder variable, else its fallbacks; relative entries are ignored, as the
// base-directory rules say.
std::vector<std::string> folders(const char* variable, const std::string& fallbacks) {
    std::vector<std::string> result;
    for (const std::string& folder : split(environment(variable), ':')) {
        if (folder.front() == '/') {
            result.push_back(folder);
        }
    }
    // The fallbacks also step in when the variable is set but holds no absolute folder.
    return result.empty() ? split(fallbacks, ':') : result;
}

std::string home() {
    return environment("HOME");
}

std::vector<std::string> applicationFolders() {
    std::vector<std::string> result;
    for (const std::string& data : folders("XDG_DATA_HOME", home() + "/.local/share")) {
        result.push_back(data + "/applications");
    }
    for (const std::string& data : folders("XDG_DATA_DIRS", "/usr/local/share:/usr/share")) {
        result.push_back(data + "/applications");
    }
    return result;
}

// Most important first: the user's, then the system's configuration, then the data folders;
// in each, the current desktop's own list before the common one.
std::vector<std::string> mimeAppsLists() {
    std::vector<std::string> bases = folders("XDG_CONFIG_HOME", home() + "/.config");
    for (const std::string& config : folders("XDG_CONFIG_DIRS", "/etc/xdg")) {
        bases.push_back(config);
    }
    for (const std::string& applications : applicationFolders()) {
        bases.push_back(applications);
    }
    const std::vector<std::string> desktops =
        split(asciiLowerCase(environment("XDG_CURRENT_DESKTOP")), ':');
    std::vector<std::string> lists;
    // With "One:Two" as the current desktop, each base gives one-mimeapps.list, two-mimeapps.list
    // and mimeapps.list, in that order.
    for (const std::string& base : bases) {
        for (const std::string& desktop : desktops) {
            lists.push_back(base + "/" + desktop + "-mimeapps.list");
        }
        lists.push_back(base + "/mimeapps.list");
    }
    return lists;
}

bool exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

// The first file of that id decides: a hidden one hides the application.
std::optional<DesktopEntry> installedApplication(const std::string& desktopId) {
    for (const std::string& folder : applicationFolders()) {
        const std::string path = folder + "/" + desktopId;
        if (!exists(path)) {
            continue;
        }
        // The search ends at this file whatever it holds: an unusable entry, or a TryExec program
        // that is not found, counts as not installed, and no later folder is tried.
        auto entry = readDesktopEntry(path);
        if (entry && !entry->tryExec.empty() && !findProgram(entry->tryExec)) {
            return std::nullopt;
        }
        return entry;
    }
    return std::nullopt;
}

std::vector<std::string> listed(const std::string& path, std::string_view group,
                                std::string_view mimeType) {
    const KeyFile file = readKeyFile(path);
    const auto section = file.find(group);
    if (section == file.end()) {
        return {};
    }
    const auto value = section->second.find(mimeType);
    // The value lists ids parted by semicolons; one at the end of the list adds no empty id, as
    // split drops empty parts.
    return value == section->second.end() ? std::vector<std::string>{} : split(value->second, ';');
}

std::optional<DesktopEntry> firstInstalled(const std::vector<std::string>& files,
                                           std::string_view group, std::string_view mimeType,
                                           const std::set<std::string>& removed = {}) {
    // File order outranks the order within a file: the last id of one file is tried before the
    // first id of the next.
    for (const std::string& path : files) {
        for (const std::string& desktopId : listed(path, group, mimeType)) {
            if (removed.count(desktopId) == 0) {
                if (auto entry = installedApplication(desktopId)) {
                    return entry;
                }
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> inFolders(const std::vector<std::string>& folders, const char* name) {
    std::vector<std::string> files;
    for (const std::string& folder : folders) {
        files.push_back(folder + "/" + name);
    }
    return files;
}

} // namespace

std::optional<DesktopEntry> defaultApplication(std::string_view mimeType) {
    const std::vector<std::string> lists = mimeAppsLists();
    if (auto entry = firstInstalled(lists, "Default Applications", mimeType)) {
        return entry;
    }
    const std::vector<std::string> applications = applicationFolders();
    if (auto entry = firstInstalled(inFolders(applications, "defaults.list"),
                                    "Default Applications", mimeType)) {
        return entry;
    }
    // Removals bear on the two lookups below, not on the two above, so an explicit default holds
    // even if its association is removed.
    std::set<std::string> removed;
    for (const std::string& path : lists) {
        for (std::string& desktopId : listed(path, "Removed Associations", mimeType)) {
            removed.insert(std::move(desktopId));
        }
    }
    if (auto entry = firstInstalled(lists, "Added Associations", mimeType, removed)) {
        return entry;
    }
    // This comes last because the cache only says which applications can open the type, not which
    // one is preferred.
    return firstInstalled(inFolders(applications, "mimeinfo.cache"), "MIME Cache", mimeType,
                          removed);
}

} // namespace fenra
