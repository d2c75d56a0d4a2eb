/*
 * Rewrites a desktop entry line by line so that it starts the given program in the given folder.
 * Each Exec line is replaced by a new Exec and Path pair, old Path and TryExec lines are dropped,
 * and other lines are copied.
 */
#include "core/autostart_entry.h"

namespace fenra {

std::string keyFileEscaped(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        default:
            escaped += c;
        }
    }
    // Readers drop the blanks at either end of a value.
    if (!escaped.empty() && escaped.back() == ' ') {
        escaped.replace(escaped.size() - 1, 1, "\\s");
    }
    // A value of one blank is already "\s" by now and begins with a backslash, so it is not
    // escaped twice.
    if (!escaped.empty() && escaped.front() == ' ') {
        escaped.replace(0, 1, "\\s");
    }
    return escaped;
}

std::string execQuoted(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        } else if (c == '%') {
            // A single percent sign would begin a field code in an Exec line.
            quoted += '%';
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string autostartEntry(std::string_view entry, std::string_view program,
                           std::string_view folder) {
    std::string result;
    while (!entry.empty()) {
        const std::size_t end = entry.find('\n');
        const std::string_view line = entry.substr(0, end);
        // A last line without a line break is taken whole; in the result it gets one.
        entry.remove_prefix(end == std::string_view::npos ? entry.size() : end + 1);
        if (line.starts_with("TryExec=") || line.starts_with("Path=")) {
            continue;
        }
        if (line.starts_with("Exec=")) {
            // Quoting comes first, then the escaping of the file format, as a reader undoes them
            // in reverse: "$" becomes "\$" and then "\\$".
            result += "Exec=" + keyFileEscaped(execQuoted(program)) + "\n";
            result += "Path=" + keyFileEscaped(folder) + "\n";
            continue;
        }
        result += std::string(line) + "\n";
    }
    return result;
}

} // namespace fenra
