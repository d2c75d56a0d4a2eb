/*
 * Checks how typed birthday fields are judged before they are stored. A table of fields goes
 * through checkBirthdayFields against a small database, and the faults are compared as a sequence,
 * so their order counts as much as their presence. daysInMonth, which knows the month names of the
 * file, is tested on its own.
 */
#include "data/birthday_fields.h"
#include "data/database.h"
#include "tests/support/database_fixture.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Fault = FieldFault;

// Passed in as the current year, so that 2027 stays a year to come whenever the tests run.
constexpr int ThisYear = 2026;

// Names must match in spelling and case; 0 stands for an unknown month. Februari has 29 days
// because no year is asked for.
TEST(DaysInMonthTest, KnowsTheTwelveNamesOfTheFileOnly) {
    EXPECT_EQ(daysInMonth("Januari"), 31);
    EXPECT_EQ(daysInMonth("Februari"), 29);
    EXPECT_EQ(daysInMonth("April"), 30);
    EXPECT_EQ(daysInMonth("December"), 31);
    EXPECT_EQ(daysInMonth("January"), 0);
    EXPECT_EQ(daysInMonth("march"), 0);
    EXPECT_EQ(daysInMonth(""), 0);
}

class BirthdayFieldsTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The names are chosen for near misses: Ann differs from ann in case, and Marie and Jan
        // are only parts of stored names, so all three pass as new.
        test::writeDatabaseWith({"May,  1:Anne Marie (1960),Jan de Vries (1950),ann ()"});
    }
};

TEST_F(BirthdayFieldsTest, ReportsEachFailedCheckInItsOrder) {
    struct Case {
        TypedBirthday fields;
        std::vector<Fault> faults;
    };
    // The order is day or month, then year, then at most one fault of the name. An unknown month
    // hides the day, which cannot be judged without it: day 32 in Mai gives Month alone. Spaces
    // around a name are ignored, and a field without a value fails its check, whereas an empty
    // year passes.
    const Case cases[] = {
        {{" Ann ", "29", "Februari", ""}, {}},
        {{"Marie", "1", "May", "0"}, {}},
        {{"Jan", "31", "December", "-5"}, {}},
        {{"Ann", "0", "May", ""}, {Fault::Day}},
        {{"Ann", "32", "May", ""}, {Fault::Day}},
        {{"Ann", "30", "Februari", ""}, {Fault::Day}},
        {{"Ann", "", "Februari", ""}, {Fault::Day}},
        {{"Ann", "x", "march", ""}, {Fault::Month}},
        {{"Ann", "1", "May", "2027"}, {Fault::Year}},
        {{"Ann", "1", "May", "19x5"}, {Fault::Year}},
        {{"Anne Marie", "1", "May", ""}, {Fault::NameExists}},
        {{"  Tobrin ", "1", "May", ""}, {Fault::NameExists}},
        {{"A:b", "1", "May", ""}, {Fault::NameCharacters}},
        {{"A(b", "1", "May", ""}, {Fault::NameCharacters}},
        {{"   ", "1", "May", ""}, {Fault::NameCharacters}},
        {{"", "1", "May", ""}, {Fault::NameCharacters}},
        {{"Ann\r\nBob", "1", "May", ""}, {Fault::NameUnstorable}},
        {{"Ann\tBob", "1", "May", ""}, {Fault::NameUnstorable}},
        {{"Ann\x7f", "1", "May", ""}, {Fault::NameUnstorable}},
        {{"Ann\x9d", "1", "May", ""}, {Fault::NameUnstorable}},
        {{"Ann\x1b[2J", "1", "May", ""}, {Fault::NameUnstorable}},
        {{"\x80uro\x9c\xe9", "1", "May", ""}, {}},
        {{std::nullopt, "1", "May", ""}, {Fault::NameUnstorable}},
        {{"Ann", std::nullopt, "May", std::nullopt}, {Fault::Day, Fault::Year}},
        {{"Tobrin", "32", "Mai", "3000"}, {Fault::Month, Fault::Year, Fault::NameExists}},
        {{"Tobrin", "0", "May", "3000"}, {Fault::Day, Fault::Year, Fault::NameExists}},
        {{"ann", "0", "", "3000"}, {Fault::Month, Fault::Year, Fault::NameExists}},
        {{"Anne Marie,", "0", "", "3000"}, {Fault::Month, Fault::Year, Fault::NameCharacters}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(checkBirthdayFields(DatabaseFile, c.fields, true, ThisYear),
                    ElementsAreArray(c.faults))
            << c.fields.name.value_or("<none>") << " " << c.fields.day.value_or("<none>") << " "
            << c.fields.month.value_or("<none>") << " " << c.fields.year.value_or("<none>");
    }
}

TEST_F(BirthdayFieldsTest, TheDuplicateCheckIsOptionalAndNeedsTheFile) {
    const TypedBirthday tobrin{"Tobrin", "2", "December", "1975"};
    EXPECT_THAT(checkBirthdayFields(DatabaseFile, tobrin, false, ThisYear), ElementsAre());
    // Without the file there is nothing to compare the name with, and that is no fault.
    std::remove(DatabaseFile);
    EXPECT_THAT(checkBirthdayFields(DatabaseFile, tobrin, true, ThisYear), ElementsAre());
}

} // namespace
} // namespace fenra
