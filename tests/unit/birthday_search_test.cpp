/*
 * Checks the two searches over the database, by name and by date. Both hand each hit to a callback
 * as month, day and list text; the fixture's callback formats it with hitLine and stores the line,
 * so tests compare finished lines in file order. byName and byDate empty the store before each
 * search, which lets one test run many.
 */
#include "core/errors.h"
#include "data/birthday_search.h"
#include "data/database.h"
#include "tests/support/database_fixture.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

class BirthdaySearchTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // These lines replace their counterparts in the default layout, whose sample Tobrin on 2
        // December stays and turns up in hits. The byte C9 is a capital E with acute accent in
        // code page 1252.
        test::writeDatabaseWith({
            "Januari,  5:Jan de Vries (1950)",
            "Februari,  1:Marieke (1990),Bob ()",
            "Februari, 15:Anne Marie (1960)",
            "March,  5:Max (2001),Tobrina (1980)",
            "May, 15:Maud (1970)",
            "June,  5:\xC9lise (1985)",
        });
    }

    std::vector<std::string> hits;
    HitSink collect = [this](std::string_view month, std::string_view day,
                             std::string_view listText) {
        hits.push_back(hitLine(month, day, listText));
    };

    std::vector<std::string> byName(std::string_view text, bool matchCase) {
        hits.clear();
        searchByName(DatabaseFile, text, matchCase, collect);
        return hits;
    }
    std::vector<std::string> byDate(std::string_view day, std::string_view month) {
        hits.clear();
        searchByDate(DatabaseFile, day, month, collect);
        return hits;
    }
};

TEST_F(BirthdaySearchTest, HitLinesLineUpTheirColons) {
    // December 2 has 10 characters and is filled up to 14 before the colon. The longest text below
    // has 15; it is not cut, and its colon moves one column on.
    EXPECT_EQ(hitLine("December", "2", "Tobrin "), "December 2    : Tobrin ");
    EXPECT_EQ(hitLine("December", "2", "Tobrin ").find(':'), 14u) << "the fifteenth column";
    EXPECT_EQ(hitLine("May", "15", "Maud ").find(':'), 14u);
    EXPECT_EQ(hitLine("Septemberxxx", "30", "X "), "Septemberxxx 30: X ");
}

TEST_F(BirthdaySearchTest, ByNameMatchesPartsOfListTexts) {
    EXPECT_THAT(byName("tobrin", false),
                ElementsAre("March 5       : Tobrina ", "December 2    : Tobrin "));
    EXPECT_THAT(byName("tobrin", true), ElementsAre());
    EXPECT_THAT(byName("Tobrin ", true), ElementsAre("December 2    : Tobrin "))
        << "a trailing blank finds names that end there";
    EXPECT_THAT(byName("Mar", true),
                ElementsAre("Februari 1    : Marieke ", "Februari 15   : Anne Marie "))
        << "March's own entries do not hold the text";
    EXPECT_THAT(byName("1975", false), ElementsAre()) << "list texts carry no year";
    EXPECT_THAT(byName("", false), ElementsAre());
    // Ignoring case covers accented letters too: byte E9 finds C9.
    EXPECT_THAT(byName("\xE9lise", false), ElementsAre("June 5        : \xC9lise "));
}

TEST_F(BirthdaySearchTest, ByDateHasThreeModes) {
    // Day 0 or an empty day asks for whole months, and the month text then matches without regard
    // to case: ma finds March and May.
    EXPECT_THAT(byDate("0", "Februari"),
                ElementsAre("Februari 1    : Marieke ", "Februari 1    : Bob ",
                            "Februari 15   : Anne Marie "));
    EXPECT_THAT(byDate("0", "ma"), ElementsAre("March 5       : Max ", "March 5       : Tobrina ",
                                               "May 15        : Maud "));
    EXPECT_THAT(byDate("", "MAR"), ElementsAre("March 5       : Max ", "March 5       : Tobrina "));
    EXPECT_THAT(byDate("5", "ma"), ElementsAre()) << "with a day, the month keeps its case";
    EXPECT_THAT(byDate("5", "Ma"), ElementsAre("March 5       : Max ", "March 5       : Tobrina "));
    EXPECT_THAT(byDate("5", ""),
                ElementsAre("Januari 5     : Jan de Vries ", "March 5       : Max ",
                            "March 5       : Tobrina ", "June 5        : \xC9lise "));
    // Days are compared as text, so 05 does not find 5.
    EXPECT_THAT(byDate("05", ""), ElementsAre());
    EXPECT_THAT(byDate("15", ""),
                ElementsAre("Februari 15   : Anne Marie ", "May 15        : Maud "));
    EXPECT_THAT(byDate("31", "Februari"), ElementsAre());
    EXPECT_THAT(byDate("0", ""), ElementsAre());
}

TEST_F(BirthdaySearchTest, AMissingDatabaseIsReported) {
    std::remove(DatabaseFile);
    EXPECT_THROW(byName("a", false), IoError);
    // Even a search that asks for nothing opens the file, so it reports the missing database.
    EXPECT_THROW(byDate("", ""), IoError);
}

} // namespace
} // namespace fenra
