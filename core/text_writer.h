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
    struct Opened {
        int descriptor;
        std::string path;
    };
    /// Takes over a file already opened for writing.
    explicit TextWriter(Opened opened);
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

/// Replaces a file in one step: the lines go to a new scratch file in the target's folder,
/// under the scratch's name with a suffix no other entry has, which `commit` flushes to disk and
/// renames over the target. Until then, and whenever a step fails, the target keeps its old
/// contents; an uncommitted scratch file is removed, and nothing else ever is.
/// A target the user may not write, or that is no regular file, is refused ("Access denied"),
/// as writing in place would be. A target that is a symbolic link is replaced where the link
/// leads, leaving the link a link, but only where the kernel would follow it (not a link of
/// another user in a sticky, world-writable folder of a third). The new file keeps the old
/// one's permissions and, where the user may set it, its group; a new target gets 0666 less
/// the umask.
class ReplacingTextWriter final : public TextWriter {
public:
    ReplacingTextWriter(const std::string& target, const std::string& scratch);
    ~ReplacingTextWriter() override;

    void commit();

private:
    struct Resolved {};
    ReplacingTextWriter(std::string target, const std::string& scratch, Resolved);
    static Opened createScratchBeside(const std::string& target, const std::string& scratch);

    std::string m_target;
    bool m_committed = false;
};

} // namespace fenra
