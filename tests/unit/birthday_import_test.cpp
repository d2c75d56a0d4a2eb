/*
 * Runs importCommand on vCard files and checks its three results: the exit status, the report or
 * error text, and the bytes of the database. Most inputs are fixtures or cards built in the test,
 * and the database is written first, as the import adds to what is there. Cards that are refused
 * or unreadable are reported and do not make the import fail; a file without cards or a failed
 * write does, and then the database must be unchanged to the byte.
 */
#include "core/clock.h"
#include "core/file_system.h"
#include "core/text_writer.h"
#include "data/database.h"
#include "exchange/exchange_commands.h"
#include "tests/support/database_fixture.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <sstream>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

struct CommandRun {
    int status = 0;
    std::string out;
    std::string err;
};

CommandRun importFile(const std::string& file) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = importCommand(file, out, err);
    return {status, out.str(), err.str()};
}

// A newline at the end of the text gives no empty last line, so the size and the indexes used
// below count the lines of the report alone.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// The bytes of the default database with these day lines in place of their dates' lines.
std::string databaseWith(const std::vector<std::string>& dayLines) {
    test::writeDatabaseWith(dayLines);
    std::string bytes = test::readBytes(DatabaseFile);
    // The database is built at its real path and removed again, so a caller has to write the one
    // it wants to import into after this call, not before.
    deleteFile(DatabaseFile);
    return bytes;
}

class BirthdayImportTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // Pins the date, so that no result changes with the day the tests run. The setting
        // outlasts the test object, which is why TearDown takes it back.
        setClockForTests(LocalDateTime{2026, 12, 22, 12, 0, 0, 2});
    }
    void TearDown() override {
        setClockForTests(std::nullopt);
        TempFolderTest::TearDown();
    }
};

TEST_F(BirthdayImportTest, AddressBooksOfTheCommonExportersGiveTheirBirthdays) {
    struct Case {
        const char* fixture;
        std::vector<std::string> dayLines;
        std::vector<std::string> report;
    };
    // In each report the cards read are the sum of the other five counts: for damaged.vcf 1 + 1 +
    // 0 + 1 + 6 = 9. The day lines hold names in the file's single-byte characters, such as \xeb,
    // while the report writes them in UTF-8. A refused or unreadable card has a line of its own
    // under its count, giving the reason.
    const Case cases[] = {
        {"google_contacts.vcf",
         {"March, 14:Maren Holt (1968)", "July,  9:Jonas Brekke ()"},
         {"Cards read: 3", "Added: 2", "Already there: 0", "Without a birthday: 1",
          "Not storable: 0", "Unreadable cards: 0"}},
        {"apple_contacts.vcf",
         {"November, 30:Chidi Okafor (1982)", "Februari, 29:Saga Lindqvist ()"},
         {"Cards read: 2", "Added: 2", "Already there: 0", "Without a birthday: 0",
          "Not storable: 0", "Unreadable cards: 0"}},
        {"thunderbird.vcf",
         {"Januari, 15:Zo\xeb M\xfcller (1990)", "April, 23:Piet Hein ()"},
         {"Cards read: 3", "Added: 2", "Already there: 0", "Without a birthday: 0",
          "Not storable: 1", "  \xe7\x8e\x8b\xe8\x8a\xb3: fenra.fdb cannot hold its characters",
          "Unreadable cards: 0"}},
        {"evolution.vcf",
         {"December, 10:Ada Lovelace (1815)"},
         {"Cards read: 2", "Added: 1", "Already there: 0", "Without a birthday: 0",
          "Not storable: 1", "  Grace Hopper, RADM: fenra.fdb cannot hold ( ) , or : in a name",
          "Unreadable cards: 0"}},
        {"kaddressbook.vcf",
         {"May,  4:Ingrid Solberg (1979)", "August, 18:Tomasz Wi ()",
          "Januari,  1:Dr. Ivan Ilyich Petrov (1950)"},
         {"Cards read: 3", "Added: 3", "Already there: 0", "Without a birthday: 0",
          "Not storable: 0", "Unreadable cards: 0"}},
        {"android.vcf",
         {"August, 22:Lars Andersen (1991)",
          "December, 24:Bj\xf6rn \xc5kesson-Lindstr\xf6m-Bergqvist-Hallstr\xf6m-Sandstr\xf6m ()",
          "March,  4:Fran\xe7oise Dupr\xe9 (1970)", "October,  5:Kari Nordmann (1988)"},
         {"Cards read: 4", "Added: 4", "Already there: 0", "Without a birthday: 0",
          "Not storable: 0", "Unreadable cards: 0"}},
        {"damaged.vcf",
         {"June,  1:Nora Vik (1977)"},
         {"Cards read: 9", "Added: 1", "Already there: 1", "Without a birthday: 0",
          "Not storable: 1", "  Yet To Come: its year of birth 2999 is still to come",
          "Unreadable cards: 6", "  card 1 at line 1: it has no END:VCARD",
          "  card 3 at line 10: its BDAY \"sometime in spring\" is no date",
          "  card 4 at line 15: its BDAY \"1975-02-29\" is no date",
          "  card 6 at line 25: it has no name (FN or N)",
          "  card 7 at line 30: its FN is no text in UTF-8",
          "  card 9 at line 40: it has no END:VCARD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Has to come before the default database is written, because databaseWith deletes the
        // file. Comparing all bytes also shows that the import left the other day lines alone.
        const std::string expected = databaseWith(c.dayLines);
        writeDefaultDatabase(DatabaseFile);
        const CommandRun run = importFile(test::fixturePath(std::string("vcard/") + c.fixture));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_THAT(linesOf(run.out), ElementsAreArray(c.report));
        EXPECT_EQ(test::readBytes(DatabaseFile), expected);
    }
}

TEST_F(BirthdayImportTest, EachIsAddedAtTheEndOfItsDayLineUnlessItsNameIsInTheFileAlready) {
    // Maren Holt is on the same day with another year, so she is already there and keeps 1950.
    // Jonas Brekke and Per are in the file on each other's days and are refused. Lina and Ole are
    // new and go behind the names on their lines. The cards also mix the forms of BDAY, with and
    // without hyphens or a year.
    test::writeDatabaseWith({"March, 14:Maren Holt (1950),Per ()", "July,  9:Jonas Brekke (1)"});
    test::writeBytes("people.vcf", "BEGIN:VCARD\r\nFN:Maren Holt\r\nBDAY:1968-03-14\r\n"
                                   "END:VCARD\r\nBEGIN:VCARD\r\nFN:Jonas Brekke\r\n"
                                   "BDAY:--03-14\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Per\r\n"
                                   "BDAY:19700709\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Lina\r\n"
                                   "BDAY:--0314\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Ole\r\n"
                                   "BDAY:1980-07-09\r\nEND:VCARD\r\n");
    const CommandRun run = importFile("people.vcf");
    // The Edit dialog finds a birthday by its name: a second Per would go with the first.
    EXPECT_THAT(
        linesOf(run.out),
        ElementsAre("Cards read: 5", "Added: 2", "Already there: 1", "Without a birthday: 0",
                    "Not storable: 2", "  Jonas Brekke: fenra.fdb has this name on another day",
                    "  Per: fenra.fdb has this name on another day", "Unreadable cards: 0"));
    EXPECT_EQ(test::dayLineOf("March, 14"), "March, 14:Maren Holt (1950),Per (),Lina ()");
    EXPECT_EQ(test::dayLineOf("July,  9"), "July,  9:Jonas Brekke (1),Ole (1980)");
}

// What a name holds reaches the file as the Edit dialog would store it, and the report as text a
// terminal shows without acting on it.
TEST_F(BirthdayImportTest, NamesAreComposedAndTheirControlCharactersRefusedAndShownVisibly) {
    // The e with its combining accent and the S with its caron each become one character the file
    // can hold, \xe9 and \x8a. The e with a dot below has no such character, so Ole is refused and
    // shown as the card had it. The literals are split where a letter or digit follows an escape,
    // since C++ would read it as part of the hex number. Four lines a card put the fifth at 4 * 4
    // + 1 = 17.
    test::writeBytes("people.vcf",
                     "BEGIN:VCARD\r\nFN:Rene\xcc\x81"
                     "e S\xcc\x8c"
                     "ak\r\nBDAY:--0314\r\n"
                     "END:VCARD\r\nBEGIN:VCARD\r\nFN:X\x1b]0;PWNED\x07\x1b[2JY\r\n"
                     "BDAY:--0314\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Del\x7f\r\nBDAY:--0314\r\n"
                     "END:VCARD\r\nBEGIN:VCARD\r\nFN:C1\xc2\x9b"
                     "2J\r\nBDAY:--0314\r\n"
                     "END:VCARD\r\nBEGIN:VCARD\r\nFN:Ann\r\nBDAY:19\x1b[2J\xc2\x9d\r\n"
                     "END:VCARD\r\nBEGIN:VCARD\r\nFN:Ole\xcc\xa3\r\nBDAY:--0314\r\nEND:VCARD\r\n");
    const CommandRun run = importFile("people.vcf");
    EXPECT_THAT(linesOf(run.out),
                ElementsAre("Cards read: 6", "Added: 1", "Already there: 0",
                            "Without a birthday: 0", "Not storable: 4",
                            "  X\\x1b]0;PWNED\\x07\\x1b[2JY: fenra.fdb cannot hold its characters",
                            "  Del\\x7f: fenra.fdb cannot hold its characters",
                            "  C1\\x9b2J: fenra.fdb cannot hold its characters",
                            "  Ole\xcc\xa3: fenra.fdb cannot hold its characters",
                            "Unreadable cards: 1",
                            "  card 5 at line 17: its BDAY \"19\\x1b[2J\\x9d\" is no date"));
    EXPECT_EQ(test::dayLineOf("March, 14"), "March, 14:Ren\xe9"
                                            "e \x8a"
                                            "ak ()");
}

TEST_F(BirthdayImportTest, AFileThatCannotBeReadChangesNothingAndFails) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    std::string binary;
    for (int i = 0; i < 4096; ++i) {
        // 7 and 256 have no common factor, so the 4096 bytes run through all 256 values 16 times,
        // zero and the control characters included.
        binary += static_cast<char>(i * 7 % 256);
    }
    const Case cases[] = {
        {"binary", binary, "it holds no vCard"},
        {"empty", "", "it holds no vCard"},
        {"calendar", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", "it holds no vCard"},
    };
    test::writeDatabaseWith({"May,  1:Ann (1)"});
    const std::string before = test::readBytes(DatabaseFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeBytes("in.vcf", c.bytes);
        const CommandRun run = importFile("in.vcf");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr(c.message));
        EXPECT_EQ(test::readBytes(DatabaseFile), before);
    }
    const CommandRun missing = importFile("missing.vcf");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Could not read missing.vcf: File not found\n");
    const CommandRun directory = importFile(".");
    EXPECT_EQ(directory.status, 1);
    EXPECT_EQ(directory.err, "Could not read .: Access denied\n");
    EXPECT_EQ(test::readBytes(DatabaseFile), before);
}

TEST_F(BirthdayImportTest, AFailingRewriteLeavesTheDatabaseWholeAndFails) {
    test::writeDatabaseWith({});
    const std::string before = test::readBytes(DatabaseFile);
    // Set once the database stands, so that it can only hit the import's own write, and lifted
    // before the checks, which a failure must not skip. The fixture has to bring new birthdays, or
    // there would be nothing to write.
    TextWriter::setWriteLimitForTests(5000);
    const CommandRun run = importFile(test::fixturePath("vcard/kaddressbook.vcf"));
    TextWriter::setWriteLimitForTests(-1);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Could not add the birthdays to fenra.fdb: Disk full; it is unchanged\n");
    EXPECT_EQ(test::readBytes(DatabaseFile), before);
    EXPECT_THAT(test::scratchFilesOf(DatabaseScratchFile), ::testing::IsEmpty());
}

TEST_F(BirthdayImportTest, AReportThatCannotBeWrittenIsToldAndTheImportStands) {
    test::writeDatabaseWith({});
    std::ostringstream full;
    // With badbit set the stream takes no output, as on a full disk. The status is still 0 because
    // the birthdays are already in the file; 1 goes with an unchanged database in the tests above.
    full.setstate(std::ios::badbit);
    std::ostringstream err;
    EXPECT_EQ(importCommand(test::fixturePath("vcard/evolution.vcf"), full, err), 0);
    EXPECT_EQ(err.str(), "The birthdays were imported, but the report could not be written\n");
    EXPECT_EQ(test::dayLineOf("December, 10"), "December, 10:Ada Lovelace (1815)");
}

TEST_F(BirthdayImportTest, AMissingDatabaseIsWrittenAsAtStartUpBeforeTheBirthdaysGoIn) {
    // Leaves no database behind, which is what this test needs. The bytes expected are those of
    // the default database with Ada added, not of a file holding her alone.
    const std::string expected = databaseWith({"December, 10:Ada Lovelace (1815)"});
    const CommandRun run = importFile(test::fixturePath("vcard/evolution.vcf"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(test::readBytes(DatabaseFile), expected);
}

TEST_F(BirthdayImportTest, NothingNewLeavesTheFileUntouched) {
    // LF line ends would become CR LF in a rewrite.
    test::writeDatabaseWith({"March, 14:Maren Holt (1968)"});
    std::string bytes = test::readBytes(DatabaseFile);
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n")) {
        bytes.erase(at, 1);
    }
    test::writeBytes(DatabaseFile, bytes);
    test::writeBytes("one.vcf", "BEGIN:VCARD\nFN:Maren Holt\nBDAY:1968-03-14\nEND:VCARD\n");
    const CommandRun run = importFile("one.vcf");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(linesOf(run.out)[2], "Already there: 1");
    EXPECT_EQ(test::readBytes(DatabaseFile), bytes);
}

TEST_F(BirthdayImportTest, HugeAndManyCardsAreReadWhole) {
    std::string text;
    // A photo of 20 MB folded into lines, and a note of 8 MB on one line.
    text += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Photo Person\r\nPHOTO;ENCODING=b:";
    // Each round adds 74 characters and the space that starts the next folded line, so the lines
    // between are 75 octets long. The A added after the loop fills the last one, which would
    // otherwise be a lone space.
    for (int i = 0; i < 20 * 1024 * 1024 / 74; ++i) {
        text += std::string(74, 'A') + "\r\n ";
    }
    // BDAY comes after the photo and the note, so it is found only if both are read to their end.
    text +=
        "A\r\nNOTE:" + std::string(8 * 1024 * 1024, 'n') + "\r\nBDAY:1980-01-01\r\nEND:VCARD\r\n";
    constexpr int Many = 100000;
    // Days stop at 28 so that each date exists in its month. Month and day repeat together after
    // 84 cards, the least common multiple of 12 and 28, so Person 84 follows Person 0 on 1
    // January, with the year 50 + 34 = 84. Person 99999 gets month 3 + 1, day 11 + 1 and year 99,
    // which makes it the last on 12 April.
    for (int i = 0; i < Many; ++i) {
        const int month = i % 12 + 1;
        const int day = i % 28 + 1;
        text += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person " + std::to_string(i) + "\r\nBDAY:19" +
                std::to_string(50 + i % 50) + (month < 10 ? "-0" : "-") + std::to_string(month) +
                (day < 10 ? "-0" : "-") + std::to_string(day) + "\r\nEND:VCARD\r\n";
    }
    test::writeBytes("many.vcf", text);
    test::writeDatabaseWith({});
    const CommandRun run = importFile("many.vcf");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(linesOf(run.out), ElementsAreArray({"Cards read: 100001", "Added: 100001",
                                                    "Already there: 0", "Without a birthday: 0",
                                                    "Not storable: 0", "Unreadable cards: 0"}));
    EXPECT_THAT(test::dayLineOf("Januari,  1"),
                HasSubstr(":Photo Person (1980),Person 0 (1950),Person 84 (1984),"));
    EXPECT_THAT(test::dayLineOf("April, 12"), ::testing::EndsWith(",Person 99999 (1999)"));
}

TEST_F(BirthdayImportTest, ManyDamagedCardsAreCountedAndTheFirstThousandListed) {
    std::string text;
    // None of these cards is closed, so the next BEGIN has to end the one before it. If it did
    // not, Ann's card at the end would be swallowed and not added.
    for (int i = 0; i < 1500; ++i) {
        text += "BEGIN:VCARD\r\nFN:No End\r\n";
    }
    test::writeBytes("open.vcf", text + "BEGIN:VCARD\r\nFN:Ann\r\nBDAY:--0102\r\nEND:VCARD\r\n");
    test::writeDatabaseWith({});
    const std::vector<std::string> lines = linesOf(importFile("open.vcf").out);
    ASSERT_EQ(lines.size(), 6u + 1000u + 1u);
    EXPECT_EQ(lines[1], "Added: 1");
    EXPECT_EQ(lines[5], "Unreadable cards: 1500");
    EXPECT_EQ(lines[6], "  card 1 at line 1: it has no END:VCARD");
    EXPECT_EQ(lines[1005], "  card 1000 at line 1999: it has no END:VCARD");
    EXPECT_EQ(lines[1006], "  and 500 more");
    EXPECT_EQ(test::dayLineOf("Januari,  2"), "Januari,  2:Ann ()");
}

} // namespace
} // namespace fenra
