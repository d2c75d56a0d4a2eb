// Reading the program's text files line by line, as a stream, with the I/O errors of the platform.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fenra {

/// A regular text file opened for reading. A line ends at CR, CR LF or LF; a character of code
/// 26 ends the file. Throws IoError when the file cannot be opened or read, and for a line longer
/// than any real file of the program holds (a damaged file, or one that never ends).
class TextReader final {
public:
    static constexpr std::size_t MaxLineLength = 64 * 1024 * 1024;

    explicit TextReader(const std::string& path);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    /// True at the end of the file (or at a code 26).
    bool eof();

    /// The rest of the current line without its line end; empty at the end of the file.
    std::string readLine();
    /// Same, into a caller's buffer so that a loop allocates nothing per line.
    void readLine(std::string& line);
    /// Reads the current line up to and including its first `mark` into `line`; false when the
    /// line holds none, and it was read whole. After true, the rest of the line is read with
    /// readRestOfLine or passed over with skipRestOfLine, within the same length limit.
    bool readLineUpTo(std::string& line, char mark);
    /// Appends the rest of the current line to `line`.
    void readRestOfLine(std::string& line);
    /// Moves past the rest of the current line without keeping it.
    void skipRestOfLine();
    /// Moves past the current line.
    void skipLine();

    /// True when the last line read was ended by a code 26 rather than a line end.
    bool lineEndedAtMark() const { return m_lineEndedAtMark; }
    /// Once the end is reached: the bytes from the code 26 on, as the file holds them, in
    /// pieces; nothing when the file holds no code 26.
    void readRestAfterMark(const std::function<void(std::string_view bytes)>& piece);

    /// A whole number: skips characters of code 32 or below (line ends too), reads up to 32
    /// characters up to the next one of code 32 or below, then skips the rest of that line.
    /// Gives 0 at the end of the file; a token that is no decimal integer throws
    /// IoError("Invalid numeric input").
    int readNumber();
    /// Same, but empty when the file ends before a number.
    std::optional<int> tryReadNumber();

private:
    static constexpr char EndOfFileMark = 26;
    static constexpr char LineEnds[] = {'\r', '\n', EndOfFileMark};
    static const char* firstOf(const char* begin, const char* end, std::string_view marks);
    template <typename Take> bool takeLine(std::string_view stops, Take take);
    int peek();
    int get();
    bool fill();

    int m_descriptor = -1;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_size = 0;
    bool m_atEnd = false;
    bool m_lineEndedAtMark = false;
    bool m_markFound = false;
    // Bytes of the current line taken so far.
    std::size_t m_lineLength = 0;
    // What the buffer held from the code 26 on when the reading stopped there.
    std::size_t m_restBegin = 0;
    std::size_t m_restEnd = 0;
};

} // namespace fenra
