// Writing the program's text files line by line: always CR LF, errors as the platform's I/O errors.
#pragma once

#include <string>
#include <string_view>

namespace fenra {

/// A text file created (or truncated) for writing. Throws EInOutError on any failure.
class TextWriter {
public:
    explicit TextWriter(const std::string& path);
    virtual ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    /// Writes the text and a CR LF.
    void writeLine(std::string_view text);
    /// Flushes and closes; a failure here (a full disk) is reported too.
    void close();

    /// Test hook: after this many more bytes every write fails with "Disk full"; -1 for none.
    static void setWriteLimitForTests(long long bytes);

protected:
    void flush();
    void syncToDisk();
    const std::string& path() const { return path_; }

private:
    void writeRaw(const char* data, std::size_t size);

    int fd_ = -1;
    std::string path_;
    std::string pending_;
};

/// Replaces a file in one step: the lines go to a scratch file in the same folder, which
/// `commit` flushes to disk and renames over the target. Until then, and whenever a step
/// fails, the target keeps its old contents; an uncommitted scratch file is removed.
class ReplacingTextWriter final : public TextWriter {
public:
    ReplacingTextWriter(const std::string& target, const std::string& scratch);
    ~ReplacingTextWriter() override;

    void commit();

private:
    std::string target_;
    bool committed_ = false;
};

} // namespace fenra
