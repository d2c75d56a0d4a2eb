// Writing the program's text files line by line: always CR LF, errors as the platform's I/O errors.
#pragma once

#include <string>
#include <string_view>

namespace fenra {

/// A text file created (or truncated) for writing. Throws IoError on any failure.
class TextWriter {
public:
    explicit TextWriter(const std::string& path);
    virtual ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    /// Writes the text and a CR LF.
    void writeLine(std::string_view text);
    /// Writes the bytes as they are, without a line end.
    void write(std::string_view bytes);
    /// Flushes and closes; a failure here (a full disk) is reported too.
    void close();

    /// Test hook: after this many more bytes every write fails with "Disk full"; -1 for none.
    static void setWriteLimitForTests(long long bytes);

protected:
    struct Scratch {};
    /// Creates a file that did not exist, never following a link at its name.
    TextWriter(const std::string& path, Scratch);
    void flush();
    void syncToDisk();
    int descriptor() const { return m_descriptor; }
    const std::string& path() const { return m_path; }

private:
    void writeRaw(const char* data, std::size_t size);

    int m_descriptor = -1;
    std::string m_path;
    std::string m_pending;
};

/// Replaces a file in one step: the lines go to a scratch file in the same folder, which
/// `commit` flushes to disk and renames over the target. Until then, and whenever a step
/// fails, the target keeps its old contents; an uncommitted scratch file is removed.
/// A target that is a symbolic link is replaced where the link leads (the scratch file then
/// lies in that folder, under the scratch's own name), and the new file keeps the old one's
/// permissions and, where the user may set it, its group. Whatever stands at the scratch name
/// is removed first, never written through.
class ReplacingTextWriter final : public TextWriter {
public:
    ReplacingTextWriter(const std::string& target, const std::string& scratch);
    ~ReplacingTextWriter() override;

    void commit();

private:
    struct Resolved {};
    ReplacingTextWriter(std::string target, const std::string& scratch, Resolved);

    std::string m_target;
    bool m_committed = false;
};

} // namespace fenra
