#include "core/errors.h"
#include "data/birthday_notices.h"
#include "data/database.h"
#include "data/day_number.h"
#include "tests/support/database_fixture.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"

#include <cstdio>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

LocalDateTime dateOf(int day, int month, int year) {
    // 28 April 1916, day number 0, was a Friday.
    return {year, month, day, 12, 0, 0, (dayNumber(day, month, year) + 5) % 7};
}

class BirthdayNoticesTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        test::writeDatabaseWith({emptyDayLine(6, 14) + "Yesterday Person (1990)",
                                 emptyDayLine(6, 15) + "Bo Today (1980),Cy ()",
                                 emptyDayLine(6, 17) + "Dirk Soon (1970)",
                                 emptyDayLine(6, 20) + "Eva Later (2000)"});
        settings.lookBack = 5;
        settings.lookForward = 9;
        settings.flagDaysBefore = 3;
        settings.showAge = true;
    }

    std::vector<BirthdayNotice> noticesOn(int day) {
        return birthdayNoticesOf(DatabaseFile, people, dateOf(day, 6, 2024), test::EnglishNames,
                                 settings);
    }

    ScanSettings settings;
    std::vector<AddressBookPerson> people;
};

TEST_F(BirthdayNoticesTest, TodayThenTheDaysTheFlagTurnsFor) {
    const std::vector<BirthdayNotice> notices = noticesOn(15);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].summary, "Birthdays today");
    EXPECT_THAT(notices[0].lines, ElementsAre("Bo Today, 44 years old", "Cy"));
    EXPECT_EQ(notices[1].summary, "Coming birthdays");
    EXPECT_THAT(notices[1].lines, ElementsAre("June 17: Dirk Soon, 54 years old"));
}

TEST_F(BirthdayNoticesTest, AddressBookPeopleAreToldBesideTheFilesOnce) {
    people = {{"\u0141ucja", 1990, 6, 15, {"lucja@example.org"}},
              {"bo today", 1980, 6, 15, {}},
              {"Ray", 0, 6, 16, {}},
              {"Far", 1990, 6, 19, {}}};
    const std::vector<BirthdayNotice> notices = noticesOn(15);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_THAT(notices[0].lines,
                ElementsAre("Bo Today, 44 years old", "Cy", "\u0141ucja, 34 years old"));
    EXPECT_THAT(notices[1].lines, ElementsAre("June 16: Ray", "June 17: Dirk Soon, 54 years old"));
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

TEST_F(BirthdayNoticesTest, AMissingDatabaseThrows) {
    std::remove(DatabaseFile);
    EXPECT_THROW(noticesOn(15), IoError);
}

} // namespace
} // namespace fenra
