/*
 * Checks how birthdayNoticesOf turns the birthday database and a list of address book people into
 * notices for one day: one for today's birthdays and one for coming ones, each left out when it
 * would be empty. The fixture writes a small June database and sets the view settings; a test then
 * changes settings or people and usually calls noticesOn, which reads both at that moment. Lines
 * are compared as finished text, so wording, order and ages are checked together.
 */
#include "core/errors.h"
#include "data/birthday_notices.h"
#include "data/database.h"
#include "data/day_number.h"
#include "tests/support/database_fixture.h"
#include "tests/support/dates.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"

#include <cstdio>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using test::dateOf;

class BirthdayNoticesTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The dates are chosen around 15 June: one day back, the day itself, two days ahead and
        // five days ahead. With a flag of 3 days, Dirk is told as coming while Eva is not,
        // although the view reaches 9 days ahead. The 14th lies inside lookBack, but past
        // birthdays give no notice.
        test::writeDatabaseWith({emptyDayLine(6, 14) + "Yesterday Person (1990)",
                                 emptyDayLine(6, 15) + "Bo Today (1980),Cy ()",
                                 emptyDayLine(6, 17) + "Dirk Soon (1970)",
                                 emptyDayLine(6, 20) + "Eva Later (2000)"});
        settings.lookBack = 5;
        settings.lookForward = 9;
        settings.flagDaysBefore = 3;
        settings.showAge = true;
    }

    // The year is fixed at 2024, so the expected ages follow from it: 1980 gives 44, 1970 gives
    // 54. An empty daysBefore leaves the choice of coming days to flagDaysBefore.
    std::vector<BirthdayNotice> noticesOn(int day, const std::vector<int>& daysBefore = {}) {
        return birthdayNoticesOf(DatabaseFile, people, dateOf(day, 6, 2024), test::EnglishNames,
                                 settings, daysBefore);
    }

    ScanSettings settings;
    std::vector<AddressBookPerson> people;
};

TEST_F(BirthdayNoticesTest, TodayThenTheDaysTheFlagTurnsFor) {
    const std::vector<BirthdayNotice> notices = noticesOn(15);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].summary, "Birthdays today");
    // Cy has no birth year, so the name stands alone even with showAge on.
    EXPECT_THAT(notices[0].lines, ElementsAre("Bo Today, 44 years old", "Cy"));
    EXPECT_EQ(notices[1].summary, "Coming birthdays");
    EXPECT_THAT(notices[1].lines, ElementsAre("June 17: Dirk Soon, 54 years old"));
}

TEST_F(BirthdayNoticesTest, AddressBookPeopleAreToldBesideTheFilesOnce) {
    // The file and the address book spell Bo with different case but share the date, so he is told
    // once, in the file's spelling. Ray's year 0 means no age, and Far is 4 days ahead, one beyond
    // the flag's 3.
    people = {{"\u0141ucja", 1990, 6, 15, {"lucja@example.org"}},
              {"bo today", 1980, 6, 15, {}},
              {"Ray", 0, 6, 16, {}},
              {"Far", 1990, 6, 19, {}}};
    const std::vector<BirthdayNotice> notices = noticesOn(15);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_THAT(notices[0].lines,
                ElementsAre("Bo Today, 44 years old", "Cy", "\u0141ucja, 34 years old"));
    // Both sources are merged by date: Ray from the address book comes before Dirk from the file.
    EXPECT_THAT(notices[1].lines, ElementsAre("June 16: Ray", "June 17: Dirk Soon, 54 years old"));
}

TEST_F(BirthdayNoticesTest, TodaysPeopleWithAnAddressCanBeWrittenTo) {
    // The first person has two addresses and only the first is offered; Ray has none and is left
    // out of writeTo.
    people = {{"\u0141ucja", 1990, 6, 15, {"lucja@example.org", "work@example.org"}},
              {"bo today", 1980, 6, 15, {"bo@example.org"}},
              {"Ray", 0, 6, 15, {}},
              {"Soon", 0, 6, 17, {"soon@example.org"}}};
    const std::vector<BirthdayNotice> notices = noticesOn(15);
    ASSERT_EQ(notices.size(), 2u);
    ASSERT_EQ(notices[0].writeTo.size(), 2u);
    EXPECT_EQ(notices[0].writeTo[0].name, "Bo Today") << "as shown, from the file";
    EXPECT_EQ(notices[0].writeTo[0].address, "bo@example.org");
    EXPECT_EQ(notices[0].writeTo[1].name, "\u0141ucja");
    EXPECT_EQ(notices[0].writeTo[1].address, "lucja@example.org");
    EXPECT_TRUE(notices[1].writeTo.empty()) << "only today's people";
}

TEST_F(BirthdayNoticesTest, A29FebruaryCardIsWrittenToOnThe1stOfMarchInCommonYears) {
    test::writeDatabaseWith({});
    people = {{"Leap", 1996, 2, 29, {"leap@example.org"}}};
    for (const int year : {2023, 2024}) {
        const int day = year == 2024 ? 29 : 1;
        const int month = year == 2024 ? 2 : 3;
        const std::vector<BirthdayNotice> notices = birthdayNoticesOf(
            DatabaseFile, people, dateOf(day, month, year), test::EnglishNames, settings);
        ASSERT_EQ(notices.size(), 1u) << year;
        ASSERT_EQ(notices[0].writeTo.size(), 1u) << year;
        EXPECT_EQ(notices[0].writeTo[0].address, "leap@example.org");
    }
}

TEST_F(BirthdayNoticesTest, WithoutAgesTheNamesAlone) {
    settings.showAge = false;
    settings.shortDate = true;
    const std::vector<BirthdayNotice> notices = noticesOn(15);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_THAT(notices[0].lines, ElementsAre("Bo Today", "Cy"));
    EXPECT_THAT(notices[1].lines, ElementsAre("17-6: Dirk Soon"));
}

TEST_F(BirthdayNoticesTest, TheComingDaysStayWithinTheViewAndTodayIsAlwaysTold) {
    struct Case {
        const char* what;
        int lookForward;
        int flagDays;
        std::size_t notices;
    };
    // The smaller of the two limits decides: Dirk is 2 days ahead, so a view of 1 day hides him
    // even with a flag of 3. Zero and negative values drop the coming notice but leave today's.
    for (const Case& c :
         {Case{"looking one day ahead", 1, 3, 1}, Case{"no flag days", 9, 0, 1},
          Case{"a negative look ahead", -5, 3, 1}, Case{"a negative flag days", 9, -5, 1}}) {
        settings.lookForward = c.lookForward;
        settings.flagDaysBefore = c.flagDays;
        const std::vector<BirthdayNotice> notices = noticesOn(15);
        ASSERT_EQ(notices.size(), c.notices) << c.what;
        EXPECT_EQ(notices[0].summary, "Birthdays today") << c.what;
    }
}

TEST_F(BirthdayNoticesTest, NothingNearGivesNoNotice) {
    EXPECT_THAT(noticesOn(1), IsEmpty());
}

TEST_F(BirthdayNoticesTest, OnlyComingBirthdaysGiveTheirNoticeAlone) {
    const std::vector<BirthdayNotice> notices = noticesOn(16);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].summary, "Coming birthdays");
}

TEST_F(BirthdayNoticesTest, DaysBeforeNameExactlyTheBirthdaysThatFarAhead) {
    struct Case {
        std::vector<int> daysBefore;
        std::vector<std::string> coming;
    };
    // A view of one day would hide these birthdays, so the cases also show that an explicit
    // daysBefore is not bound by lookForward.
    settings.lookForward = 1;
    // The list 5, 2, 5 comes out sorted and without the repeat. Days 1 and 3 fall on the 16th and
    // 18th, which have no entry. 365 days after 15 June 2024 is 15 June 2025, so Bo appears both
    // today at 44 and ahead at 45.
    for (const Case& c : {
             Case{{2}, {"In 2 days, June 17: Dirk Soon, 54 years old"}},
             Case{{5, 2, 5},
                  {"In 2 days, June 17: Dirk Soon, 54 years old",
                   "In 5 days, June 20: Eva Later, 24 years old"}},
             Case{{1, 3}, {}},
             Case{{365},
                  {"In 365 days, June 15: Bo Today, 45 years old", "In 365 days, June 15: Cy"}},
         }) {
        const std::vector<BirthdayNotice> notices = noticesOn(15, c.daysBefore);
        ASSERT_GE(notices.size(), 1u);
        EXPECT_EQ(notices[0].summary, "Birthdays today") << "today is told as before";
        if (c.coming.empty()) {
            EXPECT_EQ(notices.size(), 1u) << c.daysBefore[0];
        } else {
            ASSERT_EQ(notices.size(), 2u) << c.daysBefore[0];
            EXPECT_EQ(notices[1].lines, c.coming);
        }
    }
}

TEST_F(BirthdayNoticesTest, OneDayAheadIsOneDay) {
    const std::vector<BirthdayNotice> notices = noticesOn(16, {1});
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_THAT(notices[0].lines, ElementsAre("In 1 day, June 17: Dirk Soon, 54 years old"));
}

TEST_F(BirthdayNoticesTest, AMissingDatabaseThrows) {
    std::remove(DatabaseFile);
    EXPECT_THROW(noticesOn(15), IoError);
}

} // namespace
} // namespace fenra
