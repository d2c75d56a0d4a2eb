#include "core/errors.h"
#include "core/text_reader.h"
#include "core/text_writer.h"
#include "tests/support/temp_folder.h"

#include <fstream>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using test::readBytes;
using test::writeBytes;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class TextReaderTest : public test::TempFolderTest {
protected:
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

TEST_F(TextReaderTest, NumbersSkipBlanksAndLineEndsAndTheRestOfTheirLine) {
    writeBytes("file.txt", "\r\n\r\n  12 rest\r\n-7\r\n+3\nnext\r\n");
    TextReader reader("file.txt");
    EXPECT_EQ(reader.readNumber(), 12);
    EXPECT_EQ(reader.readNumber(), -7);
    EXPECT_EQ(reader.readNumber(), 3);
    EXPECT_EQ(reader.readLine(), "next");
    EXPECT_EQ(reader.readNumber(), 0) << "the end of the file reads as 0";
}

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

TEST_F(TextReaderTest, WriterEndsEveryLineWithCrLf) {
    TextWriter writer("out.txt");
    writer.writeLine("one");
    writer.writeLine("");
    writer.writeLine("\f");
    writer.close();
    EXPECT_EQ(readBytes("out.txt"), "one\r\n\r\n\f\r\n");
}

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
    TextWriter::setWriteLimitForTests(-1);
    EXPECT_EQ(readBytes("target.txt"), "old\r\n");
    EXPECT_FALSE(std::ifstream("scratch.txt").good()) << "the scratch file was left behind";
}

TEST_F(TextReaderTest, ACommittedReplacementHoldsTheNewLines) {
    writeBytes("target.txt", "old\r\n");
    ReplacingTextWriter writer("target.txt", "scratch.txt");
    writer.writeLine("new");
    writer.commit();
    EXPECT_EQ(readBytes("target.txt"), "new\r\n");
}

} // namespace
} // namespace fenra
