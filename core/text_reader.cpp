/*
 * Reads a file through one 64 KB buffer and cuts it into lines, also where a line or a CR LF pair
 * crosses two fills. peek and takeLine call fill when m_position reaches m_size, and fill then
 * replaces the whole buffer. A code 26 ends the reading: peek lowers m_size to it and notes the
 * bytes from there on, which readRestAfterMark hands out. readLine and readLineUpTo start the
 * line's length at zero, and the calls for the rest of a line count on from there.
 */
#include "core/text_reader.h"

#include "core/errors.h"
#include "core/file_system.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <unistd.h>

namespace fenra {

namespace {
constexpr std::size_t BufferSize = 64 * 1024;
constexpr std::size_t MaxNumberLength = 32;
} // namespace

// The buffer is left uninitialised: clearing it cost more than a small file's whole scan.
TextReader::TextReader(const std::string& path)
    : m_descriptor(openRegularFile(path)), m_buffer(new char[BufferSize]) {}

TextReader::~TextReader() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

// Call it only when the buffer is used up, since new bytes overwrite the old. Once m_atEnd is set
// it reads no more, which also keeps the reader from going on behind a code 26.
bool TextReader::fill() {
    if (m_atEnd) {
        return false;
    }
    for (;;) {
        const ssize_t count = ::read(m_descriptor, m_buffer.get(), BufferSize);
        if (count > 0) {
            m_position = 0;
            m_size = static_cast<std::size_t>(count);
            return true;
        }
        if (count == 0) {
            m_atEnd = true;
            return false;
        }
        // EINTR means a signal broke in before any byte was read, so the read is tried again.
        if (errno != EINTR) {
            throw IoError(ioErrorText(errno));
        }
    }
}

int TextReader::peek() {
    if (m_position == m_size && !fill()) {
        return -1;
    }
    const char c = m_buffer[m_position];
    if (c == EndOfFileMark) {
        m_atEnd = true;
        m_markFound = true;
        m_restBegin = m_position;
        m_restEnd = m_size;
        // With m_size equal to m_position and m_atEnd set, each later peek gives -1. For the bytes
        // "ab", code 26, "cd" the rest runs from 2 to 5 and m_size becomes 2.
        m_size = m_position;
        return -1;
    }
    // The cast keeps bytes of 128 and up from turning negative and passing for the end of the
    // file.
    return static_cast<unsigned char>(c);
}

int TextReader::get() {
    const int c = peek();
    if (c >= 0) {
        ++m_position;
    }
    return c;
}

bool TextReader::eof() {
    return peek() < 0;
}

// The first of the marks in the bytes. memchr takes many bytes a step; looking a stretch at a
// time keeps a file with only one kind of line end from being searched to its end for the other
// kind at every line. The stretch grows as a line goes on, so that a long line costs few calls.
const char* TextReader::firstOf(const char* begin, const char* end, std::string_view marks) {
    std::ptrdiff_t stretch = 256;
    for (const char* from = begin; from != end; stretch *= 2) {
        const char* to = from + std::min(stretch, end - from);
        const char* stop = to;
        for (const char mark : marks) {
            if (const void* found =
                    std::memchr(from, mark, static_cast<std::size_t>(stop - from))) {
                // Each hit shortens the search for the marks that follow, so the earliest of them
                // all remains.
                stop = static_cast<const char*>(found);
            }
        }
        if (stop != to) {
            return stop;
        }
        from = to;
    }
    return end;
}

// Gives the current line to `take` piece by piece, up to its line end (moved past, not given)
// or up to and including the first of `stops` that is no line end; true when it stopped there.
template <typename Take> bool TextReader::takeLine(std::string_view stops, Take take) {
    for (;;) {
        if (m_position == m_size && !fill()) {
            return false;
        }
        const char* begin = m_buffer.get() + m_position;
        const char* end = m_buffer.get() + m_size;
        const char* stop = firstOf(begin, end, stops);
        // Line ends and the code 26 are never reported as the caller's mark, even if the caller
        // passes one of them.
        const bool atMark = stop != end && *stop != '\r' && *stop != '\n' && *stop != EndOfFileMark;
        const char* last = atMark ? stop + 1 : stop;
        m_lineLength += static_cast<std::size_t>(last - begin);
        // Checked before the piece is given out, so a line over the limit is never gathered whole.
        if (m_lineLength > MaxLineLength) {
            throw IoError(ioErrorText(EOVERFLOW));
        }
        take(begin, last);
        m_position += static_cast<std::size_t>(last - begin);
        if (atMark) {
            return true;
        }
        // The buffer ran out in the middle of the line; the next round fills it and goes on.
        if (stop == end) {
            continue;
        }
        if (*stop == EndOfFileMark) {
            // Called for its effect: it records the end and where the rest begins.
            peek();
            m_lineEndedAtMark = true;
            return false;
        }
        const bool carriageReturn = get() == '\r';
        // This peek may refill the buffer, so a CR as its last byte and an LF first in the next
        // fill still make one line end.
        if (carriageReturn && peek() == '\n') {
            ++m_position;
        }
        return false;
    }
}

void TextReader::readLine(std::string& line) {
    line.clear();
    m_lineEndedAtMark = false;
    m_lineLength = 0;
    readRestOfLine(line);
}

bool TextReader::readLineUpTo(std::string& line, char mark) {
    line.clear();
    m_lineEndedAtMark = false;
    m_lineLength = 0;
    const char stops[] = {'\r', '\n', EndOfFileMark, mark};
    return takeLine(std::string_view(stops, sizeof stops),
                    [&](const char* begin, const char* end) { line.append(begin, end); });
}

void TextReader::readRestOfLine(std::string& line) {
    takeLine(std::string_view(LineEnds, sizeof LineEnds),
             [&](const char* begin, const char* end) { line.append(begin, end); });
}

void TextReader::skipRestOfLine() {
    takeLine(std::string_view(LineEnds, sizeof LineEnds), [](const char*, const char*) {});
}

// Gives what the buffer still holds, then reads the descriptor directly, because fill stops at
// m_atEnd. Each view lasts only until `piece` returns, as the buffer is reused; for the same
// reason the call can be made only once.
void TextReader::readRestAfterMark(const std::function<void(std::string_view bytes)>& piece) {
    if (!m_markFound) {
        return;
    }
    piece(std::string_view(m_buffer.get() + m_restBegin, m_restEnd - m_restBegin));
    for (;;) {
        const ssize_t count = ::read(m_descriptor, m_buffer.get(), BufferSize);
        if (count == 0) {
            return;
        }
        if (count > 0) {
            piece(std::string_view(m_buffer.get(), static_cast<std::size_t>(count)));
        } else if (errno != EINTR) {
            throw IoError(ioErrorText(errno));
        }
    }
}

std::string TextReader::readLine() {
    std::string line;
    readLine(line);
    return line;
}

void TextReader::skipLine() {
    // Unlike skipRestOfLine this counts no length, so MaxLineLength does not apply.
    int c = get();
    while (c >= 0 && c != '\r' && c != '\n') {
        c = get();
    }
    if (c == '\r' && peek() == '\n') {
        ++m_position;
    }
}

int TextReader::readNumber() {
    // A 0 in the file and the end of the file look alike here; tryReadNumber tells them apart.
    return tryReadNumber().value_or(0);
}

std::optional<int> TextReader::tryReadNumber() {
    int c = peek();
    // The test for c >= 0 is needed because -1, the end, is also below a blank.
    while (c >= 0 && c <= ' ') {
        ++m_position;
        c = peek();
    }
    if (c < 0) {
        return std::nullopt;
    }
    std::string token;
    while (c > ' ' && token.size() < MaxNumberLength) {
        token.push_back(static_cast<char>(c));
        ++m_position;
        c = peek();
    }
    // Done before the token is judged, so the reader stands on the next line even when this
    // throws. Text after the number is dropped: "12 apples" gives 12.
    skipLine();
    const char* first = token.data();
    const char* last = first + token.size();
    const bool plusSign = first != last && *first == '+';
    if (plusSign) {
        // std::from_chars takes a minus but no plus, so the plus is passed over here. "+-5" would
        // then read as -5, which doubleSign prevents.
        ++first;
    }
    int value = 0;
    const auto [rest, error] = std::from_chars(first, last, value);
    const bool doubleSign = plusSign && first != last && *first == '-';
    // Refuses a lone "+", a number outside the range of int, and a token with something left over,
    // such as "12a".
    if (first == last || doubleSign || error != std::errc() || rest != last) {
        throw IoError("Invalid numeric input");
    }
    return value;
}

} // namespace fenra
