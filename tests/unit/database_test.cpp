/*
 * Checks the birthday database file as a whole and the text of its day lines. The first group
 * writes or fakes a database in the test's folder and looks at the bytes, the errors and what is
 * left in that folder. The second group needs no file: it hands single lines to the functions that
 * cut out the month, the day and the entries. The paths are relative, so the file tests depend on
 * the fixture's folder being the working directory.
 */
#include "core/errors.h"
#include "core/text_reader.h"
#include "core/text_writer.h"
#include "data/birthday_lookup.h"
#include "data/birthday_scan.h"
#include "data/birthday_search.h"
#include "data/database.h"
#include "data/database_rewrite.h"
#include "tests/support/database_fixture.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace fenra {
namespace {

using ::testing::ElementsAre;

class DefaultDatabaseTest : public test::TempFolderTest {};

TEST_F(DefaultDatabaseTest, HasTheExactLayout) {
    writeDefaultDatabase("fenra.fdb");
    const std::string bytes = test::readBytes("fenra.fdb");
    const auto lines = test::readCrLfLines("fenra.fdb");
    // Three remarks, one marked line, 366 day lines (February has 29) and a lone form feed after
    // each month: 3 + 1 + 366 + 12 = 382.
    ASSERT_EQ(lines.size(), 382u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\f\r\n") << "the last line is a lone form feed";
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 382) << "only CR LF line ends";
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 382);
    EXPECT_EQ(lines[0], "!This file is automaticaly generated.");
    EXPECT_EQ(lines[1], "!You can add birthdays by editting too though.");
    EXPECT_EQ(lines[2], "!Look at the rest to see how it works :-)");
    EXPECT_EQ(lines[3], "\f <-- Don`t remove those please");
    EXPECT_EQ(lines[4], "Januari,  1:");
    EXPECT_EQ(lines[12], "Januari,  9:");
    EXPECT_EQ(lines[13], "Januari, 10:");
    EXPECT_EQ(lines[35], "\f") << "after Januari, 31";
    // January 1 is at index 4, so the 31 days end at 34 and their form feed is 35. February starts
    // at 36, which puts day 29 at 36 + 28 = 64.
    EXPECT_EQ(lines[36 + 28], "Februari, 29:");
    EXPECT_EQ(lines[36 + 29], "\f");
    // Counted back from the final form feed at 381: December 31 is at 380, so December 2 is at 380
    // - 29 = 351.
    EXPECT_EQ(lines[381 - 30], "December,  2:Tobrin (1975)");
    EXPECT_EQ(lines[380], "December, 31:");
    // The marked line at index 3 has text after its form feed, so it is not among the 12.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 12);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "April, 31:"), 0);
}

TEST_F(DefaultDatabaseTest, IsWrittenWholeOrNotAtAll) {
    for (const long long room : {0LL, 1LL, 4000LL}) {
        TextWriter::setWriteLimitForTests(room);
        EXPECT_THROW(writeDefaultDatabase("fenra.fdb"), IoError) << room;
        // The limit is static state of TextWriter and has to be lifted again, or it would also hit
        // the writes of later tests.
        TextWriter::setWriteLimitForTests(-1);
        EXPECT_FALSE(std::filesystem::exists("fenra.fdb")) << room;
        EXPECT_THAT(test::scratchFilesOf(DatabaseScratchFile), ::testing::IsEmpty()) << room;
    }
}

// A database that is a pipe or a device, or holds a line no real one does, is refused by every
// reader, the window's scan and the Edit dialog's alike, without waiting and without filling the
// memory; the entry stays as it was.
TEST_F(DefaultDatabaseTest, ADatabaseThatIsNoFileOrHasAnEndlessLineIsRefusedByEveryReader) {
    const std::vector<std::pair<const char*, std::function<void()>>> readers = {
        {"scan",
         [] {
             ScanResult result;
             scanBirthdays(DatabaseFile, {2024, 3, 10, 12, 0, 0, 0}, test::EnglishNames, {}, false,
                           result);
         }},
        {"name list", [] { forEachListText(DatabaseFile, [](std::string_view) {}); }},
        {"name check", [] { nameExists(DatabaseFile, "Ann"); }},
        {"search", [] { searchByName(DatabaseFile, "Ann", false, [](auto, auto, auto) {}); }},
        {"add", [] { addBirthday(DatabaseFile, "March", 10, "Ann", "1990"); }},
    };
    // The databases share one path, so they are made one at a time in the loop. A plain open of a
    // pipe for reading blocks while there is no writer, so a reader without a guard would hang
    // here.
    const std::vector<std::pair<const char*, std::function<void()>>> databases = {
        {"a pipe", [] { ASSERT_EQ(::mkfifo(DatabaseFile, 0600), 0); }},
        // A node of the test's own where root may make one: a faulty rewrite replaces only that.
        {"a device",
         [] {
             if (::geteuid() == 0) {
                 ASSERT_EQ(::mknod(DatabaseFile, S_IFCHR | 0666, makedev(1, 5)), 0);
             } else {
                 std::filesystem::create_symlink("/dev/zero", DatabaseFile);
             }
         }},
        {"an endless line",
         [] {
             test::writeDatabaseWith({});
             // Growing the file appends zero bytes without a line end. One more than MaxLineLength
             // makes this tail too long by itself, whatever the last real line adds.
             std::filesystem::resize_file(DatabaseFile, std::filesystem::file_size(DatabaseFile) +
                                                            TextReader::MaxLineLength + 1);
         }},
    };
    for (const auto& [database, make] : databases) {
        make();
        // symlink_status looks at the link itself, so a link that a rewrite replaced with a
        // regular file shows up as a change of type.
        const auto type = std::filesystem::symlink_status(DatabaseFile).type();
        // file_size throws for a pipe or a device, hence the 0 for those.
        const auto size = type == std::filesystem::file_type::regular
                              ? std::filesystem::file_size(DatabaseFile)
                              : 0;
        for (const auto& [reader, read] : readers) {
            EXPECT_THROW(read(), IoError) << reader << " of " << database;
        }
        EXPECT_EQ(std::filesystem::symlink_status(DatabaseFile).type(), type) << database;
        if (type == std::filesystem::file_type::regular) {
            EXPECT_EQ(std::filesystem::file_size(DatabaseFile), size) << database;
        }
        // One entry in the folder means that the refused calls left no scratch file beside the
        // database.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                                std::filesystem::directory_iterator()),
                  1)
            << database;
        // The name must be free for the next round, since mkfifo, mknod and create_symlink fail on
        // an existing one. For a link this removes the link and not the device.
        std::filesystem::remove(DatabaseFile);
    }
}

// The views are used after this returns, so they must point into the caller's text, and that text
// must outlive the result.
std::vector<std::string_view> entriesOf(std::string_view line) {
    std::vector<std::string_view> entries;
    forEachEntry(entriesTextOf(line), [&](std::string_view entry) { entries.push_back(entry); });
    return entries;
}

TEST(DayLineTest, TakesADayLineApart) {
    const std::string_view line = "December,  2:Tobrin (1975),Ann (),Jan de Vries (0)";
    EXPECT_EQ(monthTextOf(line), "December");
    EXPECT_EQ(dayTextOf(line), "2") << "the alignment blank is removed";
    EXPECT_EQ(dayTextOf("Januari, 10:"), "10");
    EXPECT_EQ(dayTextOf("no colon, here"), "");
    EXPECT_THAT(entriesOf(line), ElementsAre("Tobrin (1975)", "Ann ()", "Jan de Vries (0)"));
    EXPECT_THAT(entriesOf("Januari,  1:"), ElementsAre());
    // A comma at the end adds no entry, even with a form feed behind it, but a leading comma
    // yields an empty one.
    EXPECT_THAT(entriesOf("Januari,  1:A (1),"), ElementsAre("A (1)"));
    EXPECT_THAT(entriesOf("Januari,  1:A (1),\f"), ElementsAre("A (1)"));
    EXPECT_THAT(entriesOf("Januari,  1:,A (1)"), ElementsAre("", "A (1)"));
    EXPECT_THAT(entriesOf("\f"), ElementsAre());
}

TEST(DayLineTest, ListTextDropsTheFirstParenthesisedPart) {
    EXPECT_EQ(listTextOf("Tobrin (1975)"), "Tobrin ");
    EXPECT_EQ(listTextOf("Ann ()"), "Ann ");
    // The cut runs from the first "(" to the first ")" and keeps the blanks on both sides, hence
    // two blanks before "(2)". Without a closing parenthesis nothing is cut.
    EXPECT_EQ(listTextOf("A (1) (2)"), "A  (2)");
    EXPECT_EQ(listTextOf("NoYear"), "NoYear");
    EXPECT_EQ(listTextOf("Open (1975"), "Open (1975");
}

} // namespace
} // namespace fenra
