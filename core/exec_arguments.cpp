/*
 * Turns the arguments of an Exec line into those for one address. execArguments passes each
 * argument through an Expansion, which works out the local path once, replaces the field codes and
 * gathers the results. Arguments are already split, so blanks in a name or path do not break one
 * apart. An entry that has no place for the address gets it at the end.
 */
#include "core/exec_arguments.h"

#include <optional>

namespace fenra {

namespace {

constexpr std::string_view FileScheme = "file://";

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// The path of a file:// address on this machine; none for any other address.
std::optional<std::string> localPathOf(std::string_view address) {
    if (!address.starts_with(FileScheme) || !address.substr(FileScheme.size()).starts_with('/')) {
        return std::nullopt;
    }
    address.remove_prefix(FileScheme.size());
    std::string path;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const int high = i + 2 < address.size() ? hexValue(address[i + 1]) : -1;
        const int low = i + 2 < address.size() ? hexValue(address[i + 2]) : -1;
        if (address[i] == '%' && high >= 0 && low >= 0) {
            path += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            path += address[i];
        }
    }
    return path;
}

bool isAddressCode(char code) {
    return code == 'u' || code == 'U' || code == 'f' || code == 'F';
}

bool hasAddressCode(const std::vector<std::string>& exec) {
    for (const std::string& argument : exec) {
        // Stepping by two skips the code along with its percent sign, so in "%%u" the u is plain
        // text.
        for (std::size_t at = argument.find('%');
             at != std::string::npos && at + 1 < argument.size(); at = argument.find('%', at + 2)) {
            if (isAddressCode(argument[at + 1])) {
                return true;
            }
        }
    }
    return false;
}

// Refers to the entry and the address without copying them, so both must outlive it.
class Expansion {
public:
    Expansion(const DesktopEntry& entry, std::string_view address)
        : m_entry(entry), m_address(address), m_path(localPathOf(address)) {}

    void add(const std::string& argument) {
        // Only a whole argument can become two; inside a longer one %i expands to nothing.
        if (argument == "%i") {
            if (!m_entry.icon.empty()) {
                m_arguments.insert(m_arguments.end(), {"--icon", m_entry.icon});
            }
            return;
        }
        std::string expanded;
        // Stays true only while the argument consists of codes that are dropped. An empty argument
        // starts as false and is kept; "%d" vanishes, while "--x=%d" becomes "--x=".
        bool onlyDropped = !argument.empty();
        for (std::size_t i = 0; i < argument.size(); ++i) {
            // A percent sign at the very end has no code after it and is copied.
            if (argument[i] != '%' || i + 1 == argument.size()) {
                expanded += argument[i];
                onlyDropped = false;
                continue;
            }
            const char code = argument[++i];
            const std::string_view value = valueOf(code);
            expanded += value;
            onlyDropped = onlyDropped && value.empty() && !kept(code);
        }
        if (!onlyDropped) {
            m_arguments.push_back(std::move(expanded));
        }
    }

    std::vector<std::string> take() { return std::move(m_arguments); }

private:
    std::string_view valueOf(char code) const {
        switch (code) {
        case 'u':
        case 'U':
            return m_address;
        case 'f':
        case 'F':
            return m_path ? std::string_view(*m_path) : m_address;
        case 'c':
            return m_entry.name;
        case 'k':
            return m_entry.location;
        case '%':
            return "%";
        default:
            return {};
        }
    }

    /// Codes that stand for a value even when it is empty.
    static bool kept(char code) { return isAddressCode(code) || code == 'c' || code == 'k'; }

    const DesktopEntry& m_entry;
    std::string_view m_address;
    std::optional<std::string> m_path;
    std::vector<std::string> m_arguments;
};

} // namespace

std::vector<std::string> execArguments(const DesktopEntry& entry, std::string_view address) {
    Expansion expansion(entry, address);
    for (const std::string& argument : entry.exec) {
        expansion.add(argument);
    }
    std::vector<std::string> arguments = expansion.take();
    // The entry's own arguments are searched, not the expanded ones, since a percent sign in the
    // address could pass for a code.
    if (!hasAddressCode(entry.exec)) {
        arguments.emplace_back(address);
    }
    return arguments;
}

} // namespace fenra
