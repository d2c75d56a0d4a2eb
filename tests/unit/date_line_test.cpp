/*
 * Checks the "Today is" line and the locale tables it is written from. A table holds the day names
 * from Sunday on, the month names and the date separator. A long date in Dutch is recognised by
 * its day name and comes out in English, while the German and English tables keep their own words.
 * The later tests read tables from system locales, skipping where a locale is not available, and
 * replace the user's table, which has to be put back.
 */
#include "core/locale_names.h"
#include "data/date_line.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace fenra {
namespace {

const LocaleNames DutchNames{
    {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"},
    {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september",
     "oktober", "november", "december"},
    '-'};

using test::EnglishNames;

const LocaleNames GermanNames{
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"Januar", "Februar", "M\xe4rz", "April", "Mai", "Juni", "Juli", "August", "September",
     "Oktober", "November", "Dezember"},
    '.'};

// The last number is the weekday, with Sunday as 0, and serves as the index into dayNames. It is
// given by hand, so it must be changed together with the date.
constexpr LocalDateTime Monday3January2000{2000, 1, 3, 12, 0, 0, 1};
constexpr LocalDateTime Wednesday1March2000{2000, 3, 1, 12, 0, 0, 3};
constexpr LocalDateTime Sunday31December2023{2023, 12, 31, 23, 59, 0, 0};

// The short form joins the day, a two-digit month and a two-digit year with the table's separator:
// 3-01-00 in Dutch, 3/01/00 in English. In the long form the Dutch table leads to the month first,
// the other tables to the day first.
TEST(DateLineTest, WritesTodayInTheUsersForm) {
    const struct {
        LocalDateTime today;
        bool dateShort;
        const LocaleNames& names;
        const char* expected;
    } cases[] = {
        {Monday3January2000, true, DutchNames, "Today is 3-01-00"},
        {Monday3January2000, false, DutchNames, "Today is Monday, January 3, 2000"},
        {Monday3January2000, false, EnglishNames, "Today is Monday, 3 January 2000"},
        {Monday3January2000, true, EnglishNames, "Today is 3/01/00"},
        {Wednesday1March2000, false, DutchNames, "Today is Wednesday, March 1, 2000"},
        {Wednesday1March2000, false, GermanNames, "Today is Mittwoch, 1 M\xe4rz 2000"},
        {Sunday31December2023, false, DutchNames, "Today is Sunday, December 31, 2023"},
        {Sunday31December2023, true, GermanNames, "Today is 31.12.23"},
    };
    for (const auto& [today, dateShort, names, expected] : cases) {
        EXPECT_EQ(dateLineText(today, dateShort, names), expected);
    }
}

TEST(DateLineTest, KnowsADutchDateByItsDayName) {
    EXPECT_TRUE(isDutchDate(Monday3January2000, DutchNames));
    EXPECT_FALSE(isDutchDate(Monday3January2000, EnglishNames));
    LocaleNames capitalised = DutchNames;
    // Index 1 is the name that a Monday uses, so this one capital letter is enough to lose the
    // match.
    capitalised.dayNames[1] = "Maandag";
    EXPECT_FALSE(isDutchDate(Monday3January2000, capitalised)) << "the match is case-sensitive";
}

// "Oktober" passes through untranslated because of its capital. The last two rows fix the result
// for malformed text: with two words after the comma the month stays empty and "mei" lands in the
// year's place; without a comma the day name is empty and the words are taken from the second
// character on, as "o", "comma" and "here".
TEST(DateLineTest, TurnsADutchLongDateIntoEnglish) {
    const struct {
        const char* dutch;
        const char* english;
    } cases[] = {
        {"maandag, 3 januari 2000", "Monday, January 3, 2000"},
        {"zaterdag, 25 december 1999", "Saturday, December 25, 1999"},
        {"vrijdag, 13 Oktober 2023", "Friday, Oktober 13, 2023"},
        {"dinsdag, 1 mei", "Tuesday,  1, mei"},
        {"no comma here", ", comma o, here"},
    };
    for (const auto& [dutch, english] : cases) {
        EXPECT_EQ(dutchDateToEnglish(dutch), english) << dutch;
    }
}

// The table is indexed by month number, so January is at 1 and not at 0.
TEST(DateLineTest, HasTheEnglishMonthNames) {
    EXPECT_STREQ(EnglishMonthNames[1], "January");
    EXPECT_STREQ(EnglishMonthNames[2], "February");
    EXPECT_STREQ(EnglishMonthNames[12], "December");
}

TEST(DateFormatTest, WritesTheElementsItKnowsAndRefusesTheRest) {
    // The slash is replaced by the table's separator, here a dot, and a single d writes the day
    // without a leading zero.
    EXPECT_EQ(formatDateTime("yyyy/mm/d, dddd mmmm yy", Sunday31December2023, GermanNames),
              "2023.12.31, Sonntag Dezember 23");
    EXPECT_EQ(formatDateTime("d/mm/yy", LocalDateTime{2005, 7, 9, 0, 0, 0, 6}, EnglishNames),
              "9/07/05");
    // A run of a known letter in an unsupported length throws and is not copied into the result.
    for (const char* format : {"dd", "ddd", "m", "mmm", "y", "yyyyy"}) {
        EXPECT_THROW(formatDateTime(format, Monday3January2000, EnglishNames),
                     std::invalid_argument)
            << format;
    }
}

TEST(LocaleNamesTest, ReadsTheRealDutchLocale) {
    const auto dutch = localeNamesOf("nl_NL.UTF-8");
    if (!dutch) {
        GTEST_SKIP() << "the nl_NL.UTF-8 locale is not installed (scripts/bootstrap makes it)";
    }
    EXPECT_EQ(*dutch, DutchNames);
    EXPECT_EQ(dateLineText(Monday3January2000, false, *dutch), "Today is Monday, January 3, 2000");
    EXPECT_EQ(dateLineText(Monday3January2000, true, *dutch), "Today is 3-01-00");
}

// The system has few locales; this one is built into the test's folder from the locale sources.
class PolishLocaleTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // localedef puts the compiled locale into the test's folder, where LOCPATH then makes the
        // C library look. The base SetUp runs first because the path is built from folder.
        if (std::system(("localedef -i pl_PL -f UTF-8 '" + folder + "/pl_PL.UTF-8' >/dev/null 2>&1")
                            .c_str()) != 0) {
            GTEST_SKIP() << "localedef cannot build pl_PL (the locales package has it)";
        }
        ::setenv("LOCPATH", folder.c_str(), 1);
    }
    // This also runs after a skipped SetUp, when there is nothing to unset. A LOCPATH left behind
    // would steer the locale lookups of later tests.
    void TearDown() override {
        ::unsetenv("LOCPATH");
        TempFolderTest::TearDown();
    }
};

TEST_F(PolishLocaleTest, NamesWindows1252CannotHoldAreShownButNotWrittenInTheLocalesLanguage) {
    ASSERT_EQ(localeNamesOf("pl_PL.UTF-8"), EnglishNames);
    const auto shown = shownLocaleNamesOf("pl_PL.UTF-8");
    ASSERT_TRUE(shown);
    EXPECT_EQ(dateLineText(Monday3January2000, false, *shown),
              "Today is poniedzia\u0142ek, 3 stycznia 2000");
}

TEST(LocaleNamesTest, FallsBackToThePlainNames) {
    const auto plain = localeNamesOf("C");
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, EnglishNames);
    // An unknown locale gives no table at all, which keeps it apart from "C" with its plain names.
    EXPECT_FALSE(localeNamesOf("xx_NOWHERE.UTF-8"));
}

TEST(LocaleNamesTest, TestsCanSetTheTable) {
    setLocaleNamesForTests(GermanNames);
    EXPECT_EQ(userLocaleNames(), GermanNames);
    // Passing nullopt drops the German table again, so that later tests get the user's own names.
    setLocaleNamesForTests(std::nullopt);
    EXPECT_NE(userLocaleNames().dayNames[0], "");
}

} // namespace
} // namespace fenra
