/*
 * Reads a key file's "Desktop Entry" group into a DesktopEntry. Escapes have two layers: valueOf
 * resolves those of the key file, and splitExec then resolves those inside double quotes, so that
 * order must stay.
 */
#include "core/desktop_entry.h"

#include "core/key_file.h"

namespace fenra {

namespace {

constexpr std::string_view QuotedEscapes = "\"`$\\";

std::string valueOf(const KeyFileGroup& group, std::string_view key) {
    const auto found = group.find(key);
    return found == group.end() ? std::string() : unescapeKeyFileValue(found->second);
}

} // namespace

std::vector<std::string> splitExec(std::string_view exec) {
    std::vector<std::string> arguments;
    std::string argument;
    // Kept apart from the text so that a pair of quotes with nothing inside still makes an
    // argument, an empty one.
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (!quoted && (c == ' ' || c == '\t' || c == '\n')) {
            if (inArgument) {
                arguments.push_back(std::move(argument));
                argument.clear();
                inArgument = false;
            }
            continue;
        }
        inArgument = true;
        // Quotes only switch grouping and are not copied, so a"b c"d is the one argument ab cd.
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted && c == '\\' && i + 1 < exec.size() &&
                   QuotedEscapes.find(exec[i + 1]) != std::string_view::npos) {
            // Before other characters a backslash inside quotes is an ordinary character and
            // stays.
            argument += exec[++i];
        } else {
            argument += c;
        }
    }
    // The last argument may have no blank after it to end it; a quote left open ends here too.
    if (inArgument) {
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

std::optional<DesktopEntry> readDesktopEntry(const std::string& path) {
    const KeyFile file = readKeyFile(path);
    const auto group = file.find("Desktop Entry");
    if (group == file.end()) {
        return std::nullopt;
    }
    const std::string type = valueOf(group->second, "Type");
    // A missing or empty Type passes as an application.
    if (valueOf(group->second, "Hidden") == "true" || (!type.empty() && type != "Application")) {
        return std::nullopt;
    }
    DesktopEntry entry{splitExec(valueOf(group->second, "Exec")), valueOf(group->second, "TryExec"),
                       valueOf(group->second, "Name"), valueOf(group->second, "Icon"), path};
    if (entry.exec.empty()) {
        return std::nullopt;
    }
    return entry;
}

} // namespace fenra
