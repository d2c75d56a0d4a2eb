/*
 * Holds the fixed comment lines and the marker search, which leaves the reader just after the
 * matching line, so that the next read gives the section's first value.
 */
#include "data/settings_layout.h"

#include <string>

namespace fenra {

const std::array<const char*, 3> SettingsCommentLines = {
    "This file is automaticaly generated.",
    "Changing it while the program is running won`t help much.",
    "You CAN make changes by editing but make sure you don`t switch places!!"};

void searchMarker(TextReader& reader, std::string_view marker) {
    std::string line;
    while (!reader.eof()) {
        reader.readLine(line);
        if (line == marker) {
            return;
        }
    }
}

} // namespace fenra
