#include "exchange/visible_text.h"

#include <cstdio>

namespace fenra {

namespace {

unsigned byteAt(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]);
}

/// The length of the UTF-8 sequence that starts at `at`; 0 for a byte that starts none.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const unsigned lead = byteAt(text, at);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xc2 && lead < 0xe0 ? 2
                               : lead >= 0xe0 && lead < 0xf0 ? 3
                               : lead >= 0xf0 && lead < 0xf5 ? 4
                                                             : 0;
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byteAt(text, at + i) & 0xc0) != 0x80) {
            return 0;
        }
    }
    return length;
}

bool isControl(unsigned code) {
    return code < 0x20 || (code >= 0x7f && code <= 0x9f);
}

void appendEscape(std::string& out, unsigned code) {
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", code);
    out += escape;
}

} // namespace

std::string visibleControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = sequenceLength(text, at);
        const unsigned lead = byteAt(text, at);
        // A C1 control is U+0080 to U+009F, or such a byte alone outside any sequence.
        const unsigned code = length == 2 && lead == 0xc2 ? byteAt(text, at + 1) : lead;
        if (length <= 2 && isControl(code)) {
            appendEscape(out, code);
        } else {
            out.append(text.substr(at, length == 0 ? 1 : length));
        }
        at += length == 0 ? 1 : length;
    }
    return out;
}

} // namespace fenra
