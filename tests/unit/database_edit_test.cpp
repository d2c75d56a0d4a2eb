/*
 * Checks the functions that read and change the birthday database: listing and finding names, then
 * adding, changing and removing birthdays. A list text is the name with a trailing blank, and
 * entries are matched on the whole of it. Changes go through a scratch file, so tests also compare
 * the bytes that should stay the same and look for scratch files left behind, above all after
 * failures.
 */
#include "core/errors.h"
#include "core/file_system.h"
#include "core/text_writer.h"
#include "data/birthday_lookup.h"
#include "data/database.h"
#include "data/database_rewrite.h"
#include "tests/support/database_fixture.h"
#include "tests/support/temp_folder.h"

#include <exception>
#include <filesystem>
#include <gmock/gmock.h>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

class DatabaseEditTest : public test::TempFolderTest {
protected:
    std::vector<std::string> listTexts() {
        std::vector<std::string> texts;
        forEachListText(DatabaseFile, [&](std::string_view text) { texts.emplace_back(text); });
        return texts;
    }
};

TEST_F(DatabaseEditTest, TheNameListHoldsEveryListTextInFileOrder) {
    // The comma after Jan and the form feed after Tobrin's comma are not entries and give no
    // names.
    test::writeDatabaseWith({"Januari,  1:Ann (),Anne Marie (1960)", "March, 31:Jan (0),",
                             "December,  2:Tobrin (1975),\f"});
    EXPECT_THAT(listTexts(), ElementsAre("Ann ", "Anne Marie ", "Jan ", "Tobrin "));
}

TEST_F(DatabaseEditTest, NamesAreFoundWholeAndWithTheirCase) {
    test::writeDatabaseWith({"May,  1:Anne Marie (1960),Jan de Vries (1950),ann (1)"});
    // The name is given without its trailing blank here. Jan must not match Jan de Vries, and the
    // file's own header lines are not searched.
    EXPECT_TRUE(nameExists(DatabaseFile, "Anne Marie"));
    EXPECT_TRUE(nameExists(DatabaseFile, "Tobrin"));
    EXPECT_TRUE(nameExists(DatabaseFile, "ann"));
    EXPECT_FALSE(nameExists(DatabaseFile, "Marie"));
    EXPECT_FALSE(nameExists(DatabaseFile, "Jan"));
    EXPECT_FALSE(nameExists(DatabaseFile, "Ann"));
    EXPECT_FALSE(nameExists(DatabaseFile, "!This file is automaticaly generated."));
}

TEST_F(DatabaseEditTest, FindsTheDateAndYearOfTheFirstEntryWithTheListText) {
    test::writeDatabaseWith({"May, 17:Anne Marie (1960),Marie ()", "June,  1:Marie (1999)"});
    // Anne Marie stands first on the line, so a match on part of the text would give the year
    // 1960. The whole match gives Marie's empty year.
    EXPECT_EQ(findBirthday(DatabaseFile, "Marie "), (BirthdayDate{"May", "17", ""}));
    EXPECT_EQ(findBirthday(DatabaseFile, "Tobrin "), (BirthdayDate{"December", "2", "1975"}));
    EXPECT_EQ(findBirthday(DatabaseFile, "Marie"), std::nullopt) << "the blank belongs to it";
}

TEST_F(DatabaseEditTest, AddAppendsToTheDayLineOfTheDateOnly) {
    test::writeDatabaseWith({"Februari, 28:Bob (1980)"});
    const auto before = test::readCrLfLines(DatabaseFile);
    addBirthday(DatabaseFile, "Februari", 29, "Ann", "");
    addBirthday(DatabaseFile, "Februari", 28, "Ann", "2000");
    EXPECT_EQ(test::dayLineOf("Februari, 29"), "Februari, 29:Ann ()");
    EXPECT_EQ(test::dayLineOf("Februari, 28"), "Februari, 28:Bob (1980),Ann (2000)");
    auto lines = test::readCrLfLines(DatabaseFile);
    ASSERT_EQ(lines.size(), 382u);
    // Index 36 is the line of 1 Februari, so the 28th and 29th lie 27 and 28 lines on. Putting the
    // old texts back makes the two vectors equal if nothing else changed.
    lines[36 + 27] = before[36 + 27];
    lines[36 + 28] = before[36 + 28];
    EXPECT_EQ(lines, before) << "every other line is copied unchanged";
    EXPECT_THAT(test::scratchFilesOf(DatabaseScratchFile), ::testing::IsEmpty());
}

TEST_F(DatabaseEditTest, EverythingFromACode26OnIsKeptByteForByte) {
    struct Case {
        const char* name;
        std::string before; // the mark goes in front of this text
        std::string tail;   // and this text goes after the end of the file
        const char* month;
        int day;
        std::string edited; // the line the addition changes
        std::string added;
    };
    const std::string junk(200 * 1024, 'x'); // more than the reader's buffer
    // Byte 26 is the old end-of-file mark of text files. Except in the second case it stands right
    // after the entries of 10 March, so an addition to that line must land in front of it.
    const Case cases[] = {
        {"in a line", "\r\nMarch, 11:", "", "Januari", 5, "Januari,  5:", "Januari,  5:Bob (2)"},
        {"at a line's start", "March, 10:", "", "Januari", 5,
         "Januari,  5:", "Januari,  5:Bob (2)"},
        {"on the line added to", "\r\nMarch, 11:", "", "March", 10, "March, 10:Ann (1990)",
         "March, 10:Ann (1990),Bob (2)"},
        {"before a long tail", "\r\nMarch, 11:", junk + "\x1a\r\n\n\r", "Januari", 6,
         "Januari,  6:", "Januari,  6:Bob (2)"},
    };
    for (const auto& c : cases) {
        test::writeDatabaseWith({"March, 10:Ann (1990)"});
        std::string bytes = test::readBytes(DatabaseFile) + c.tail;
        bytes.insert(bytes.find(c.before), "\x1a");
        test::writeBytes(DatabaseFile, bytes);
        addBirthday(DatabaseFile, c.month, c.day, "Bob", "2");
        // Built from the same bytes with one line replaced, so a changed line end or a cut tail
        // would show.
        std::string expected = bytes;
        expected.replace(expected.find(c.edited), c.edited.size(), c.added);
        EXPECT_EQ(test::readBytes(DatabaseFile), expected) << c.name;
    }
}

TEST_F(DatabaseEditTest, ChangeMovesTheBirthdayToTheEndOfItsNewLine) {
    test::writeDatabaseWith({"May,  1:Anne Marie (1960),Marie (1970),Zoe ()"});
    // Even when the date stays the same, the old entry is taken out and the new one appended, so
    // Marie ends up after Zoe.
    changeBirthday(DatabaseFile, "Marie ", "May", 1, "Marie", "1971");
    EXPECT_EQ(test::dayLineOf("May,  1"), "May,  1:Anne Marie (1960),Zoe (),Marie (1971)");
    changeBirthday(DatabaseFile, "Marie ", "June", 30, "Mary", "1971");
    EXPECT_EQ(test::dayLineOf("May,  1"), "May,  1:Anne Marie (1960),Zoe ()");
    EXPECT_EQ(test::dayLineOf("June, 30"), "June, 30:Mary (1971)");
}

TEST_F(DatabaseEditTest, RemoveTouchesOnlyTheEntryWithTheListText) {
    test::writeDatabaseWith({"May,  1:Jan de Vries (1950),Jan (1960)", "May,  2:Jan (1)"});
    // This text is also the start of the list text of Jan de Vries, who must stay. The emptied
    // line of 2 May remains, since addBirthday appends to an existing day line.
    removeBirthday(DatabaseFile, "Jan ");
    EXPECT_EQ(test::dayLineOf("May,  1"), "May,  1:Jan de Vries (1950)");
    EXPECT_EQ(test::dayLineOf("May,  2"), "May,  2:") << "every line loses its first such entry";
    EXPECT_EQ(test::readCrLfLines(DatabaseFile)[2], "!Look at the rest to see how it works :-)");
}

TEST_F(DatabaseEditTest, HasDayLineTellsWhetherTheDateHasALine) {
    test::writeDatabaseWith({"April, 30:"});
    EXPECT_TRUE(hasDayLine(DatabaseFile, "April", 30));
    EXPECT_FALSE(hasDayLine(DatabaseFile, "April", 31));
    test::writeBytes(DatabaseFile, "h1\r\nh2\r\nh3\r\n\f h4\r\nApril, 29:\r\n\f\r\n");
    EXPECT_FALSE(hasDayLine(DatabaseFile, "April", 30));
}

TEST_F(DatabaseEditTest, AFailingRewriteLeavesTheOldDatabaseWhole) {
    test::writeDatabaseWith({"May,  1:Ann (1)"});
    const std::string before = test::readBytes(DatabaseFile);
    // The limit makes the rewrite fail partway. It outlasts the call, so it is lifted before the
    // checks and before other tests write.
    TextWriter::setWriteLimitForTests(100);
    EXPECT_THROW(addBirthday(DatabaseFile, "May", 1, "Bob", "2"), IoError);
    TextWriter::setWriteLimitForTests(-1);
    EXPECT_EQ(test::readBytes(DatabaseFile), before);
    EXPECT_THAT(test::scratchFilesOf(DatabaseScratchFile), ::testing::IsEmpty());
}

// Room for the database's descriptor and none for the scratch file: any user, root included.
TEST_F(DatabaseEditTest, AScratchFileThatCannotBeCreatedIsReportedAndChangesNothing) {
    test::writeDatabaseWith({});
    const std::string before = test::readBytes(DatabaseFile);
    // dup returns the lowest free descriptor number. It is closed again at once, so the next open
    // gets it.
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    rlimit previous{};
    ::getrlimit(RLIMIT_NOFILE, &previous);
    rlimit tight = previous;
    // The limit is one above the highest number allowed. With 3 as the lowest free one, a limit of
    // 4 lets the database open as 3 and leaves nothing for the scratch file. Only the soft limit
    // is lowered, so it can be raised again without special rights.
    tight.rlim_cur = static_cast<rlim_t>(lowestFree) + 1;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    // Looked at once the limit is back: the sanitizers' own checks need descriptors too.
    std::exception_ptr failure;
    try {
        removeBirthday(DatabaseFile, "Tobrin ");
    } catch (...) {
        failure = std::current_exception();
    }
    ::setrlimit(RLIMIT_NOFILE, &previous);
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), IoError);
    EXPECT_EQ(test::readBytes(DatabaseFile), before);
    // The folder holds one entry, the database, and no scratch file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(DatabaseEditTest, AMissingDatabaseIsReportedByEveryReaderAndWriter) {
    EXPECT_THROW(forEachListText(DatabaseFile, [](std::string_view) {}), IoError);
    EXPECT_THROW(nameExists(DatabaseFile, "Ann"), IoError);
    EXPECT_THROW(removeBirthday(DatabaseFile, "Ann "), IoError);
    // A failed removal must not leave a new, empty database behind.
    EXPECT_FALSE(fileExists(DatabaseFile));
    EXPECT_THAT(test::scratchFilesOf(DatabaseScratchFile), ::testing::IsEmpty());
}

} // namespace
} // namespace fenra
