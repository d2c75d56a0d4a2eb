/*
 * Checks how text files are split into lines and numbers, which files are refused, and how a file
 * is written or replaced. Most tests write exact bytes, read them through a TextReader and compare
 * lines or error messages. The replacement tests go through a scratch file and check that the
 * target is either the old or the new text.
 */
#include "core/errors.h"
#include "core/text_reader.h"
#include "core/text_writer.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace fenra {
namespace {

using test::readBytes;
using test::writeBytes;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class TextReaderTest : public test::TempFolderTest {
protected:
    // Asks eof() before each read, so an empty file gives no lines rather than one empty line.
    std::vector<std::string> linesOf(const std::string& bytes) {
        writeBytes("file.txt", bytes);
        TextReader reader("file.txt");
        std::vector<std::string> lines;
        while (!reader.eof()) {
            lines.push_back(reader.readLine());
        }
        return lines;
    }
};

// Only CR followed by LF counts as one line end; "\n\r" is two and leaves an empty line between. A
// 0x1a byte ends the file, and a last line without a line end still counts. That byte's literal is
// split so that the "b" is not taken as part of the hex escape.
TEST_F(TextReaderTest, EveryLineEndEndsALine) {
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\x1a"
         "b\r\n",
         {"a"}},
        {"\x1a", {}},
        {"", {}},
        {" keep  blanks \r\n", {" keep  blanks "}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(linesOf(c.bytes), ElementsAreArray(c.lines)) << c.bytes;
    }
}

TEST_F(TextReaderTest, ReadsLinesLongerThanItsBuffer) {
    const std::string longLine(200000, 'x');
    EXPECT_THAT(linesOf(longLine + "\r\nend\r\n"), ElementsAre(longLine, "end"));
}

TEST_F(TextReaderTest, ReadLineAtTheEndGivesEmptyText) {
    writeBytes("file.txt", "only\r\n");
    TextReader reader("file.txt");
    EXPECT_EQ(reader.readLine(), "only");
    EXPECT_TRUE(reader.eof());
    EXPECT_EQ(reader.readLine(), "");
}

// A number takes the rest of its line with it, which is why readLine() gives "next" straight after
// the 3.
TEST_F(TextReaderTest, NumbersSkipBlanksAndLineEndsAndTheRestOfTheirLine) {
    writeBytes("file.txt", "\r\n\r\n  12 rest\r\n-7\r\n+3\nnext\r\n");
    TextReader reader("file.txt");
    EXPECT_EQ(reader.readNumber(), 12);
    EXPECT_EQ(reader.readNumber(), -7);
    EXPECT_EQ(reader.readNumber(), 3);
    EXPECT_EQ(reader.readLine(), "next");
    EXPECT_EQ(reader.readNumber(), 0) << "the end of the file reads as 0";
}

// The whole word must be an integer that fits, so "12x" fails rather than giving 12.
TEST_F(TextReaderTest, ANumberThatIsNoIntegerIsInvalidNumericInput) {
    for (const char* token : {"*menu", "12x", "1.5", "$10", "+-1", "99999999999"}) {
        writeBytes("file.txt", std::string(token) + "\r\n");
        TextReader reader("file.txt");
        try {
            reader.readNumber();
            ADD_FAILURE() << token << " was read as a number";
        } catch (const IoError& error) {
            EXPECT_STREQ(error.what(), "Invalid numeric input") << token;
        }
    }
}

TEST_F(TextReaderTest, AMissingFileIsFileNotFound) {
    try {
        TextReader reader("missing.txt");
        ADD_FAILURE() << "opened a missing file";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
}

// A FIFO would block the opening for good, a device never ends: neither is waited for.
TEST_F(TextReaderTest, OnlyARegularFileIsReadAndOpeningNeverWaits) {
    ASSERT_EQ(::mkfifo("pipe.txt", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "zero.txt");
    std::filesystem::create_directory("folder.txt");
    for (const char* name : {"pipe.txt", "zero.txt", "folder.txt"}) {
        try {
            TextReader reader(name);
            ADD_FAILURE() << name << " was opened";
        } catch (const IoError& error) {
            EXPECT_STREQ(error.what(), "Access denied") << name;
        }
    }
}

// A line of the longest length reads (and the next after it); one byte more is a damaged file,
// not a reason to fill the memory. Sparse files: bytes of code 0 cost no disk.
TEST_F(TextReaderTest, ALineBeyondTheLongestIsAnErrorAndOneUpToItReads) {
    // resize_file fills the new length with zero bytes. The suffix needs append mode, as opening
    // without it would empty the file again.
    const auto sparseLine = [](const char* name, std::size_t length, const std::string& after) {
        writeBytes(name, "");
        std::filesystem::resize_file(name, length);
        std::ofstream(name, std::ios::binary | std::ios::app) << after;
    };
    sparseLine("longest.txt", TextReader::MaxLineLength, "\r\nnext\r\n");
    TextReader longest("longest.txt");
    EXPECT_EQ(longest.readLine().size(), TextReader::MaxLineLength);
    EXPECT_EQ(longest.readLine(), "next");

    // The line end follows directly after the extra byte, so only the length can cause the error.
    sparseLine("endless.txt", TextReader::MaxLineLength + 1, "\r\n");
    TextReader endless("endless.txt");
    std::string line;
    EXPECT_THROW(endless.readLine(line), IoError);
}

TEST_F(TextReaderTest, WriterEndsEveryLineWithCrLf) {
    TextWriter writer("out.txt");
    writer.writeLine("one");
    writer.writeLine("");
    writer.writeLine("\f");
    writer.close();
    EXPECT_EQ(readBytes("out.txt"), "one\r\n\r\n\f\r\n");
}

// The text is longer than the limit of 3 bytes, so the replacement fails. The writer is destroyed
// before the catch block runs, and by then the scratch file must be gone.
TEST_F(TextReaderTest, AFailedReplacementKeepsTheOldFileWhole) {
    writeBytes("target.txt", "old\r\n");
    TextWriter::setWriteLimitForTests(3);
    try {
        ReplacingTextWriter writer("target.txt", "scratch.txt");
        writer.writeLine("new contents");
        writer.commit();
        ADD_FAILURE() << "the write limit was not hit";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "Disk full");
    }
    // The limit is shared by all writers, so it may not stay set for the next test.
    TextWriter::setWriteLimitForTests(-1);
    EXPECT_EQ(readBytes("target.txt"), "old\r\n");
    EXPECT_FALSE(std::ifstream("scratch.txt").good()) << "the scratch file was left behind";
}

// The target is read while the writer still exists, so commit() itself has to put the new text in
// place, not the destructor.
TEST_F(TextReaderTest, ACommittedReplacementHoldsTheNewLines) {
    writeBytes("target.txt", "old\r\n");
    ReplacingTextWriter writer("target.txt", "scratch.txt");
    writer.writeLine("new");
    writer.commit();
    EXPECT_EQ(readBytes("target.txt"), "new\r\n");
}

} // namespace
} // namespace fenra
