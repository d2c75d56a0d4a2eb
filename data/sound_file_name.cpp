/*
 * Works on the text of a sound file name alone; neither function looks at the disk.
 */
#include "data/sound_file_name.h"

namespace fenra {

std::string stripPath(std::string_view path) {
    const auto lastSeparator = path.find_last_of("\\/");
    if (lastSeparator == std::string_view::npos) {
        return std::string(path);
    }
    // A path ending in a separator gives an empty text.
    return std::string(path.substr(lastSeparator + 1));
}

bool isAcceptableSoundFile(std::string_view name) {
    if (name.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    return name.ends_with("wav") || name.ends_with("mid");
}

} // namespace fenra
