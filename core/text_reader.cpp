#include "core/text_reader.h"

#include "core/errors.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>

namespace fenra {

namespace {
constexpr std::size_t BufferSize = 64 * 1024;
constexpr std::size_t MaxNumberLength = 32;
} // namespace

// The buffer is left uninitialised: clearing it cost more than a small file's whole scan.
TextReader::TextReader(const std::string& path) : buffer_(new char[BufferSize]) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        throw IoError(ioErrorText(errno));
    }
}

TextReader::~TextReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool TextReader::fill() {
    if (atEnd_) {
        return false;
    }
    for (;;) {
        const ssize_t count = ::read(fd_, buffer_.get(), BufferSize);
        if (count > 0) {
            position_ = 0;
            size_ = static_cast<std::size_t>(count);
            return true;
        }
        if (count == 0) {
            atEnd_ = true;
            return false;
        }
        if (errno != EINTR) {
            throw IoError(ioErrorText(errno));
        }
    }
}

int TextReader::peek() {
    if (position_ == size_ && !fill()) {
        return -1;
    }
    const char c = buffer_[position_];
    if (c == EndOfFileMark) {
        atEnd_ = true;
        markFound_ = true;
        restBegin_ = position_;
        restEnd_ = size_;
        size_ = position_;
        return -1;
    }
    return static_cast<unsigned char>(c);
}

int TextReader::get() {
    const int c = peek();
    if (c >= 0) {
        ++position_;
    }
    return c;
}

bool TextReader::eof() {
    return peek() < 0;
}

void TextReader::readLine(std::string& line) {
    line.clear();
    lineEndedAtMark_ = false;
    for (;;) {
        if (position_ == size_ && !fill()) {
            return;
        }
        const char* begin = buffer_.get() + position_;
        const char* end = buffer_.get() + size_;
        const char* stop = begin;
        while (stop != end && *stop != '\r' && *stop != '\n' && *stop != EndOfFileMark) {
            ++stop;
        }
        line.append(begin, stop);
        position_ += static_cast<std::size_t>(stop - begin);
        if (stop == end) {
            continue;
        }
        if (*stop == EndOfFileMark) {
            peek();
            lineEndedAtMark_ = true;
            return;
        }
        const bool carriageReturn = get() == '\r';
        if (carriageReturn && peek() == '\n') {
            ++position_;
        }
        return;
    }
}

void TextReader::readRestAfterMark(const std::function<void(std::string_view bytes)>& piece) {
    if (!markFound_) {
        return;
    }
    piece(std::string_view(buffer_.get() + restBegin_, restEnd_ - restBegin_));
    for (;;) {
        const ssize_t count = ::read(fd_, buffer_.get(), BufferSize);
        if (count == 0) {
            return;
        }
        if (count > 0) {
            piece(std::string_view(buffer_.get(), static_cast<std::size_t>(count)));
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
    int c = get();
    while (c >= 0 && c != '\r' && c != '\n') {
        c = get();
    }
    if (c == '\r' && peek() == '\n') {
        ++position_;
    }
}

int TextReader::readNumber() {
    return tryReadNumber().value_or(0);
}

std::optional<int> TextReader::tryReadNumber() {
    int c = peek();
    while (c >= 0 && c <= ' ') {
        ++position_;
        c = peek();
    }
    if (c < 0) {
        return std::nullopt;
    }
    std::string token;
    while (c > ' ' && token.size() < MaxNumberLength) {
        token.push_back(static_cast<char>(c));
        ++position_;
        c = peek();
    }
    skipLine();
    const char* first = token.data();
    const char* last = first + token.size();
    const bool plusSign = first != last && *first == '+';
    if (plusSign) {
        ++first;
    }
    int value = 0;
    const auto [rest, error] = std::from_chars(first, last, value);
    const bool doubleSign = plusSign && first != last && *first == '-';
    if (first == last || doubleSign || error != std::errc() || rest != last) {
        throw IoError("Invalid numeric input");
    }
    return value;
}

} // namespace fenra
