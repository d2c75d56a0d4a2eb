/*
 * Reads a key file in one pass into nested maps, from group name to key to raw value. Values keep
 * their escapes, so a caller that needs the text passes a value through unescapeKeyFileValue. A
 * file that does not open yields no lines and so an empty map.
 */
#include "core/key_file.h"

#include <fstream>
#include <string_view>

namespace fenra {

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

KeyFile readKeyFile(const std::string& path) {
    KeyFile file;
    std::ifstream stream(path);
    // Null until the first group header, which drops any key lines before it. The pointer stays
    // good while groups are added, since std::map does not move its elements.
    KeyFileGroup* group = nullptr;
    std::string line;
    while (std::getline(stream, line)) {
        const std::string_view text = trimmed(line);
        if (text.empty() || text.front() == '#') {
            continue;
        }
        if (text.front() == '[' && text.back() == ']') {
            group = &file[std::string(text.substr(1, text.size() - 2))];
            continue;
        }
        const std::size_t equals = text.find('=');
        if (group != nullptr && equals != std::string_view::npos) {
            // emplace leaves an existing key alone, so the first value wins, also when the same
            // group header comes twice.
            group->emplace(trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1)));
        }
    }
    return file;
}

std::string unescapeKeyFileValue(const std::string& value) {
    std::string result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (value[i] != '\\' || i + 1 == value.size()) {
            result += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's':
            result += ' ';
            break;
        case 'n':
            result += '\n';
            break;
        case 't':
            result += '\t';
            break;
        case 'r':
            result += '\r';
            break;
        case '\\':
            result += '\\';
            break;
        default:
            result += '\\';
            result += value[i];
            break;
        }
    }
    return result;
}

} // namespace fenra
