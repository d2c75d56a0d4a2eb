/*
 * Adds several birthdays to the database in one go and checks the file's bytes and the outcome
 * told for each. The yardstick is addBirthday, called once per birthday on the same starting file.
 * Outcomes stand in the order of the birthdays given, and a birthday already taken in counts for
 * those after it.
 */
#include "data/birthday_batch.h"
#include "data/database.h"
#include "data/database_rewrite.h"
#include "tests/support/database_fixture.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using Outcome = BatchOutcome;

class BirthdayBatchTest : public test::TempFolderTest {};

TEST_F(BirthdayBatchTest, GivesTheFileThatAddingOneByOneGives) {
    const std::vector<std::string> dayLines = {
        "Januari,  1:Ann (1970)", "Februari, 29:", "May, 10:Bob (),Cy (0)", "December, 31:\f"};
    // The list is not in date order, as March comes last, and two names share the first of
    // Januari, so their order on the line is tested too. The last day's line already holds a form
    // feed behind its colon, which both ways must treat alike.
    const std::vector<NewBirthday> birthdays = {
        {"Januari", 1, "Dan", "1980"}, {"Februari", 29, "Eve", ""},  {"May", 10, "Fay", "2001"},
        {"Januari", 1, "Gus", ""},     {"December", 31, "Hal", "1"}, {"March", 3, "Ida", "1990"},
    };
    test::writeDatabaseWith(dayLines);
    for (const NewBirthday& birthday : birthdays) {
        addBirthday(DatabaseFile, birthday.month, birthday.day, birthday.name, birthday.year);
    }
    const std::string oneByOne = test::readBytes(DatabaseFile);
    // The batch must start from the same file, not from the one that the single additions have
    // changed.
    test::writeDatabaseWith(dayLines);
    const std::vector<Outcome> outcomes = addBirthdays(DatabaseFile, birthdays);
    EXPECT_EQ(test::readBytes(DatabaseFile), oneByOne);
    EXPECT_EQ(outcomes, std::vector<Outcome>(birthdays.size(), Outcome::Added));
}

TEST_F(BirthdayBatchTest, SkipsANameAlreadyOnTheDayAndRefusesOneOnAnotherDay) {
    test::writeDatabaseWith({"May,  1:Anne Marie (1960),ann (),Jan  (1)", "May,  2:Bob (1)"});
    // Marie is new although "Anne Marie" contains it, and "Ann" is new beside "ann", so whole
    // names are compared with their case. The year does not count: "ann" with 1999 is already
    // there, and so is Jan despite the extra blank in the file. The last two rows meet the Marie
    // that the first row added.
    const std::vector<Outcome> outcomes = addBirthdays(DatabaseFile, {
                                                                         {"May", 1, "Marie", ""},
                                                                         {"May", 1, "Ann", ""},
                                                                         {"May", 1, "ann", "1999"},
                                                                         {"May", 1, "Jan", ""},
                                                                         {"May", 1, "Bob", ""},
                                                                         {"May", 2, "Bob", "2"},
                                                                         {"May", 1, "Marie", "3"},
                                                                         {"May", 3, "Marie", ""},
                                                                     });
    EXPECT_THAT(outcomes,
                ElementsAre(Outcome::Added, Outcome::Added, Outcome::AlreadyThere,
                            Outcome::AlreadyThere, Outcome::NameElsewhere, Outcome::AlreadyThere,
                            Outcome::AlreadyThere, Outcome::NameElsewhere));
    // New names go to the end in the order given, and an empty year is written as "()".
    EXPECT_EQ(test::dayLineOf("May,  1"),
              "May,  1:Anne Marie (1960),ann (),Jan  (1),Marie (),Ann ()");
    EXPECT_EQ(test::dayLineOf("May,  2"), "May,  2:Bob (1)");
    EXPECT_EQ(test::dayLineOf("May,  3"), "May,  3:");
}

TEST_F(BirthdayBatchTest, ADateWithoutItsDayLineIsToldAndTheRestGoesIn) {
    test::writeDatabaseWith({});
    std::string bytes = test::readBytes(DatabaseFile);
    // The 12 bytes are the 10 of "April, 30:" and its CR LF, so the line goes without leaving an
    // empty one.
    bytes.erase(bytes.find("April, 30:\r\n"), 12);
    test::writeBytes(DatabaseFile, bytes);
    const std::vector<Outcome> outcomes =
        addBirthdays(DatabaseFile,
                     {{"April", 30, "Ann", ""}, {"April", 31, "Bob", ""}, {"April", 29, "Cy", ""}});
    EXPECT_THAT(outcomes, ElementsAre(Outcome::NoDayLine, Outcome::NoDayLine, Outcome::Added));
    EXPECT_EQ(test::dayLineOf("April, 29"), "April, 29:Cy ()");
}

} // namespace
} // namespace fenra
