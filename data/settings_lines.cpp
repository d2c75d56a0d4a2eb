/*
 * Loads the whole file into a list of lines, then hands them out through one position that next
 * and searchMarker share and only move forward. parseNumberLine stands apart and judges a single
 * line.
 */
#include "data/settings_lines.h"

#include "core/text_reader.h"

#include <charconv>

namespace fenra {

namespace {

constexpr std::size_t MaxNumberLength = 32;

bool isBlank(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

/// The reader stops at a code 26; what follows is split into lines here, the first bytes
/// continuing the line the mark was found in.
void appendRestAfterMark(TextReader& reader, std::vector<std::string>& lines) {
    bool lineOpen = reader.lineEndedAtMark() && !lines.empty();
    // Kept outside the callback, so that a CR and LF split between two chunks still make one line
    // end.
    bool afterCarriageReturn = false;
    reader.readRestAfterMark([&](std::string_view bytes) {
        for (const char c : bytes) {
            if (c == '\n' && afterCarriageReturn) {
                afterCarriageReturn = false;
                continue;
            }
            afterCarriageReturn = c == '\r';
            // A line end with no open line also adds an entry, so empty lines keep their place.
            if (!lineOpen) {
                lines.emplace_back();
                lineOpen = true;
            }
            if (c == '\r' || c == '\n') {
                lineOpen = false;
            } else {
                lines.back().push_back(c);
            }
        }
    });
}

} // namespace

SettingsLines::SettingsLines(const std::string& path) {
    TextReader reader(path);
    while (!reader.eof()) {
        m_lines.push_back(reader.readLine());
    }
    appendRestAfterMark(reader, m_lines);
}

std::optional<std::string> SettingsLines::next() {
    if (m_next == m_lines.size()) {
        return std::nullopt;
    }
    return m_lines[m_next++];
}

void SettingsLines::searchMarker(std::string_view marker) {
    while (m_next < m_lines.size() && m_lines[m_next] != marker) {
        ++m_next;
    }
    // Steps over the marker itself; without a match the position stays at the end and next returns
    // empty.
    if (m_next < m_lines.size()) {
        ++m_next;
    }
}

std::optional<int> parseNumberLine(std::string_view line) {
    std::size_t begin = 0;
    while (begin < line.size() && isBlank(line[begin])) {
        ++begin;
    }
    std::size_t end = begin;
    while (end < line.size() && !isBlank(line[end]) && end - begin < MaxNumberLength) {
        ++end;
    }
    const char* first = line.data() + begin;
    const char* last = line.data() + end;
    // from_chars accepts no plus sign, so it is skipped here: "+5" gives 5, while "+" and "+-5"
    // keep theirs and are refused.
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-') {
        ++first;
    }
    int value = 0;
    const auto [rest, error] = std::from_chars(first, last, value);
    // Text after the digits ("12abc") and values beyond int (2147483648) are refused, not cut.
    if (first == last || error != std::errc() || rest != last) {
        return std::nullopt;
    }
    return value;
}

} // namespace fenra
