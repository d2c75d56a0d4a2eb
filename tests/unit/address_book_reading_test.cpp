/*
 * Reads small address books from a temporary folder and checks the people, the problems told and
 * the folders to follow. SetUp lays out the book "vdir" with two subfolders, and a single file
 * beside it; the tests pass absolute paths to readAddressBooks and compare the whole result, order
 * included. The last test gives card texts straight to peopleOfCards, without files.
 */
#include "exchange/address_book_reading.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

// With an empty bday the card has a BDAY line without a value; such a card gives no person, and is
// not told as damaged either.
std::string card(const std::string& name, const std::string& bday) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name + "\r\nBDAY:" + bday + "\r\nEND:VCARD\r\n";
}

std::vector<std::string> namesOf(const AddressBookRead& read) {
    std::vector<std::string> names;
    for (const AddressBookPerson& person : read.people) {
        names.push_back(person.name);
    }
    return names;
}

class AddressBookReadingTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        fs::create_directories("vdir/friends/deeper");
        fs::create_directories("vdir/work");
        test::writeBytes("vdir/top.vcf", card("Top", "1970-01-02"));
        test::writeBytes("vdir/friends/a.vcf", card("\u00C5sa", "--0304"));
        // The upper-case ending must be taken as a card file too, and both addresses must be kept
        // in their order.
        test::writeBytes("vdir/friends/b.VCF",
                         "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Bo\r\nEMAIL:bo@example.org\r\n"
                         "EMAIL;TYPE=work:bo@work.example\r\nBDAY:19800506\r\nEND:VCARD\r\n");
        // This lies two folders below the book, one deeper than is read.
        test::writeBytes("vdir/friends/deeper/c.vcf", card("TooDeep", "1970-01-02"));
        // The content is a good card, so the file's name alone can keep it out.
        test::writeBytes("vdir/friends/notes.txt", card("NotACard", "1970-01-02"));
        test::writeBytes("vdir/work/w.vcf", card("NoDay", "") + card("Wim", "1960-07-08"));
        test::writeBytes("one.vcf", card("One", "2001-09-10") + card("Two", "2002-10-11"));
    }
};

TEST_F(AddressBookReadingTest, AFolderGivesItsCardsAndThoseOfItsSubfoldersAFileAllItsCards) {
    const AddressBookRead read = readAddressBooks({folder + "/vdir", folder + "/one.vcf"});
    // People come in the order of the paths given and, within the folder, of the sorted names:
    // friends, top.vcf, work. So Top stands between two subfolders.
    EXPECT_THAT(namesOf(read), ElementsAre("\u00C5sa", "Bo", "Top", "Wim", "One", "Two"));
    // The date "--0304" has no year, which reads as 0.
    EXPECT_EQ(read.people[0].year, 0);
    EXPECT_EQ(read.people[1].year, 1980);
    EXPECT_EQ(read.people[1].month, 5);
    EXPECT_EQ(read.people[1].day, 6);
    EXPECT_THAT(read.people[1].emails, ElementsAre("bo@example.org", "bo@work.example"));
    EXPECT_THAT(read.problems, IsEmpty());
    // A folder is followed with an empty file name, along with the subfolders that were read;
    // "deeper" is not among them. A single file is followed as its folder and its name.
    EXPECT_THAT(read.followed, ElementsAre(FollowedFolder{folder + "/vdir", ""},
                                           FollowedFolder{folder + "/vdir/friends", ""},
                                           FollowedFolder{folder + "/vdir/work", ""},
                                           FollowedFolder{folder, "one.vcf"}));
}

TEST_F(AddressBookReadingTest, BadInputCostsOnlyItselfAndOneLinePerPath) {
    // Two of the three cards are damaged: Bad has no readable date and Cut has no end. Good,
    // between them, must still be read.
    test::writeBytes("vdir/work/broken.vcf",
                     "BEGIN:VCARD\r\nFN:Bad\r\nBDAY:no date\r\nEND:VCARD\r\n" +
                         card("Good", "1990-01-01") + "BEGIN:VCARD\r\nFN:Cut\r\n");
    // Opening a pipe for reading normally waits for a writer, so a reader that took it for a file
    // would hang here.
    ASSERT_EQ(::mkfifo("vdir/work/pipe.vcf", 0600), 0);
    ASSERT_EQ(::mkfifo("pipe.vcf", 0600), 0);
    // This link leads back to vdir, and following it would bring the same cards in again.
    fs::create_directory_symlink("..", "vdir/work/up");
    // A link to itself cannot be resolved, which gives the system's error on too many symbolic
    // links.
    fs::create_symlink("loop.vcf", "loop.vcf");
    test::writeBytes("plain.vcf", "no card here\n");
    const AddressBookRead read =
        readAddressBooks({folder + "/vdir", folder + "/missing", folder + "/pipe.vcf",
                          folder + "/loop.vcf", folder + "/plain.vcf"});
    EXPECT_THAT(namesOf(read), ElementsAre("\u00C5sa", "Bo", "Top", "Good", "Wim"));
    ASSERT_EQ(read.problems.size(), 5u);
    // The two damaged cards and the unread pipe share the one line of vdir, so five paths give
    // five problems.
    EXPECT_THAT(read.problems[0], HasSubstr("Address book " + folder + "/vdir: 2 damaged cards"));
    EXPECT_THAT(read.problems[0], HasSubstr("1 files not read"));
    EXPECT_THAT(read.problems[0], HasSubstr("pipe.vcf: Access denied"));
    EXPECT_EQ(read.problems[1], "Address book " + folder + "/missing: File not found");
    EXPECT_EQ(read.problems[2], "Address book " + folder + "/pipe.vcf: Access denied");
    EXPECT_THAT(read.problems[3], HasSubstr("symbolic links"));
    EXPECT_EQ(read.problems[4], "Address book " + folder + "/plain.vcf: It holds no vCard");
    // The first three entries are vdir and its subfolders. A path that does not exist is followed
    // through its parent folder.
    EXPECT_EQ(read.followed[3], (FollowedFolder{folder, "missing"}));
}

TEST_F(AddressBookReadingTest, ReadingChangesNothingInTheBook) {
    // A folder's time changes when an entry is made or removed, so it can show a scratch file that
    // the count of entries misses because it is gone again.
    const auto before = fs::last_write_time("vdir/friends");
    const auto fileBefore = fs::last_write_time("vdir/friends/a.vcf");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator("vdir")) {
        ++entries;
    }
    readAddressBooks({folder + "/vdir"});
    std::size_t entriesAfter = 0;
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator("vdir")) {
        ++entriesAfter;
    }
    EXPECT_EQ(entriesAfter, entries);
    EXPECT_EQ(fs::last_write_time("vdir/friends"), before);
    EXPECT_EQ(fs::last_write_time("vdir/friends/a.vcf"), fileBefore);
}

TEST(PeopleOfCardsTest, CardTextsFromElsewhereAreReadAsFilesAre) {
    const std::vector<AddressBookPerson> people =
        peopleOfCards({card("Ann", "1975-01-02"), "BEGIN:VCARD\r\nFN:NoDay\r\nEND:VCARD\r\n",
                       "garbage", card("Ben", "--1231")});
    // A card without a date and a text that is no card are passed over, leaving the first and last
    // of the four.
    ASSERT_EQ(people.size(), 2u);
    EXPECT_EQ(people[0].name, "Ann");
    EXPECT_EQ(people[1].day, 31);
    EXPECT_EQ(people[1].year, 0);
}

} // namespace
} // namespace fenra
