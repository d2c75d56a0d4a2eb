#include "core/clock.h"
#include "core/file_system.h"
#include "core/text_writer.h"
#include "data/birthday_scan.h"
#include "data/database.h"
#include "data/day_number.h"
#include "exchange/exchange_commands.h"
#include "tests/support/database_fixture.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"

#include <cstdio>
#include <gmock/gmock.h>
#include <map>
#include <set>
#include <sstream>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Leap days with known and unknown years, a birth year after the first year compared, a name
// with a character that iCalendar and vCard escape, and one outside ASCII.
const std::vector<std::string> DayLines = {
    "Januari,  1:New Year (1990),Nobody ()",
    "Februari, 28:Feb Eight (1980)",
    "Februari, 29:Leap Known (1996),Leap Odd (1975),Leap Unknown ()",
    "March,  1:March One (1985)",
    "June, 15:Zo\xeb (1992),Semi;Colon (1970)",
    "September,  9:Late (2010)",
    "December, 31:Year End (0)",
};

std::vector<std::string> run(const std::string& command) {
    std::vector<std::string> lines;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return lines;
    }
    std::string output;
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, count);
    }
    EXPECT_EQ(::pclose(pipe), 0) << command;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string client(const std::string& script) {
    return std::string("/usr/bin/python3 ") + FENRA_CLIENTS + "/" + script;
}

int exportTo(const std::string& file) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = exportCommand(file, out, err);
    EXPECT_EQ(err.str(), "");
    return status;
}

std::string isoDate(int year, int month, int day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

/// "day<TAB>date<TAB>Name's birthday" for every day the scan lists a birthday today on, from
/// the year of birth on when that is known.
std::vector<std::string> scanDays(int firstYear, int lastYear,
                                  const std::map<std::string, int>& bornIn) {
    ScanSettings settings;
    settings.countdownDate = "01-01-2000";
    std::vector<std::string> days;
    for (int year = firstYear; year <= lastYear; ++year) {
        for (int number = dayNumber(1, 1, year); number < dayNumber(1, 1, year + 1); ++number) {
            const int month = [&] {
                int m = 12;
                while (dayNumber(1, m, year) > number) {
                    --m;
                }
                return m;
            }();
            const int day = number - dayNumber(1, month, year) + 1;
            ScanResult result;
            scanBirthdays(DatabaseFile, {year, month, day, 12, 0, 0, 0}, test::EnglishNames,
                          settings, false, result);
            for (std::string name : result.records.today.names) {
                name.erase(name.find_last_not_of(' ') + 1);
                const auto born = bornIn.find(name);
                if (born == bornIn.end() || born->second <= year) {
                    days.push_back("day\t" + isoDate(year, month, day) + "\t" + name +
                                   "'s birthday");
                }
            }
        }
    }
    std::sort(days.begin(), days.end());
    return days;
}

class BirthdayExportTest : public test::TempFolderTest {};

TEST_F(BirthdayExportTest, ACalendarShowsEachBirthdayOnTheDaysTheScanListsIt) {
    test::writeDatabaseWith(DayLines);
    ASSERT_EQ(exportTo("birthdays.ics"), 0);
    std::vector<std::string> events;
    std::vector<std::string> days;
    for (const std::string& line : run(client("ics_days.py birthdays.ics 1999 2030"))) {
        (line.rfind("event\t", 0) == 0 ? events : days).push_back(line);
    }
    EXPECT_EQ(days, scanDays(1999, 2030, {{"Late", 2010}}));
    // Without the UIDs: first day, summary, description, length in days.
    for (std::string& event : events) {
        event.erase(0, event.find('\t', 6) + 1);
    }
    EXPECT_THAT(events, UnorderedElementsAre(
                            "1990-01-01\tNew Year's birthday\tNew Year was born in 1990.\t1",
                            "1970-01-01\tNobody's birthday\t\t1",
                            "1980-02-28\tFeb Eight's birthday\tFeb Eight was born in 1980.\t1",
                            "1996-02-29\tLeap Known's birthday\tLeap Known was born in 1996.\t1",
                            "1975-03-01\tLeap Odd's birthday\tLeap Odd was born in 1975.\t1",
                            "1972-02-29\tLeap Unknown's birthday\t\t1",
                            "1985-03-01\tMarch One's birthday\tMarch One was born in 1985.\t1",
                            "1992-06-15\tZo\xc3\xab's birthday\tZo\xc3\xab was born in 1992.\t1",
                            "1970-06-15\tSemi;Colon's birthday\tSemi;Colon was born in 1970.\t1",
                            "2010-09-09\tLate's birthday\tLate was born in 2010.\t1",
                            "1970-12-31\tYear End's birthday\t\t1",
                            "1975-12-02\tTobrin's birthday\tTobrin was born in 1975.\t1"));
}

TEST_F(BirthdayExportTest, UidsStayWithThePersonAndDayAcrossExports) {
    const auto uids = [] {
        std::map<std::string, std::string> bySummary;
        for (const std::string& line : run(client("ics_days.py birthdays.ics 2000 2000"))) {
            if (line.rfind("event\t", 0) == 0) {
                // The month and day of the first day, and the summary.
                const std::size_t uidEnd = line.find('\t', 6);
                const std::size_t summaryEnd = line.find('\t', uidEnd + 12);
                bySummary[line.substr(uidEnd + 6, summaryEnd - uidEnd - 6)] =
                    line.substr(6, uidEnd - 6);
            }
        }
        return bySummary;
    };
    test::writeDatabaseWith({"Januari,  1:Ann (1990),Bob ()", "May,  5:Ann (1990)"});
    ASSERT_EQ(exportTo("birthdays.ics"), 0);
    const auto first = uids();
    test::writeDatabaseWith({"Januari,  1:Bob (1960),Ann (1991),Cy ()", "May,  5:Ann (1990)"});
    ASSERT_EQ(exportTo("birthdays.ics"), 0);
    const auto second = uids();
    EXPECT_EQ(second.at("01-01\tAnn's birthday"), first.at("01-01\tAnn's birthday"));
    EXPECT_EQ(second.at("01-01\tBob's birthday"), first.at("01-01\tBob's birthday"));
    EXPECT_EQ(second.at("05-05\tAnn's birthday"), first.at("05-05\tAnn's birthday"));
    std::set<std::string> distinct;
    for (const auto& [summary, uid] : second) {
        distinct.insert(uid);
    }
    EXPECT_EQ(distinct.size(), 5u) << "Ann of 1 January, Ann of 5 May, Bob, Cy, Tobrin";
}

TEST_F(BirthdayExportTest, AnAddressBookReadsTheNamesAndDates) {
    test::writeDatabaseWith(DayLines);
    ASSERT_EQ(exportTo("birthdays.vcf"), 0);
    EXPECT_THAT(run(client("vcf_people.py birthdays.vcf")),
                UnorderedElementsAre("4.0\tNew Year\t19900101", "4.0\tNobody\t--0101",
                                     "4.0\tFeb Eight\t19800228", "4.0\tLeap Known\t19960229",
                                     "4.0\tLeap Odd\t--0229", "4.0\tLeap Unknown\t--0229",
                                     "4.0\tMarch One\t19850301", "4.0\tZo\xc3\xab\t19920615",
                                     "4.0\tSemi;Colon\t19700615", "4.0\tLate\t20100909",
                                     "4.0\tYear End\t--1231", "4.0\tTobrin\t19751202"));
}

TEST_F(BirthdayExportTest, AnExportedAddressBookImportsAsAlreadyThere) {
    for (const bool sample : {true, false}) {
        SCOPED_TRACE(sample ? "the default database" : "leap days, escapes, unknown years");
        if (sample) {
            writeDefaultDatabase(DatabaseFile);
        } else {
            test::writeDatabaseWith(DayLines);
        }
        const std::string before = test::readBytes(DatabaseFile);
        ASSERT_EQ(exportTo("round.vcf"), 0);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(importCommand("round.vcf", out, err), 0);
        EXPECT_THAT(out.str(), ::testing::HasSubstr(sample ? "Added: 0\nAlready there: 1\n"
                                                           : "Added: 0\nAlready there: 12\n"));
        EXPECT_EQ(test::readBytes(DatabaseFile), before);
    }
}

TEST_F(BirthdayExportTest, AFailedExportLeavesTheTargetAsItWas) {
    test::writeDatabaseWith({});
    test::writeBytes("old.ics", "old contents");
    TextWriter::setWriteLimitForTests(10);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(exportCommand("old.ics", out, err), 1);
    TextWriter::setWriteLimitForTests(-1);
    EXPECT_EQ(err.str(), "Could not export to old.ics: Disk full\n");
    EXPECT_EQ(test::readBytes("old.ics"), "old contents");
    EXPECT_FALSE(fileExists("old.ics.part"));

    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"birthdays.txt", "Could not export to birthdays.txt: the name must end in .ics or .vcf\n"},
        {"no/such/folder.vcf", "Could not export to no/such/folder.vcf: File not found\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream failedOut;
        std::ostringstream failedErr;
        EXPECT_EQ(exportCommand(c.file, failedOut, failedErr), 1);
        EXPECT_EQ(failedErr.str(), c.message);
        EXPECT_EQ(failedOut.str(), "");
    }
    deleteFile(DatabaseFile);
    std::ostringstream missingOut;
    std::ostringstream missingErr;
    EXPECT_EQ(exportCommand("new.vcf", missingOut, missingErr), 1);
    EXPECT_EQ(missingErr.str(), "Could not export to new.vcf: fenra.fdb: File not found\n");
    EXPECT_FALSE(fileExists("new.vcf"));
}

TEST_F(BirthdayExportTest, TellsHowManyWereExported) {
    test::writeDatabaseWith({"May,  1:Ann (1)"});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(exportCommand("b.ICS", out, err), 0);
    EXPECT_EQ(out.str(), "Exported 2 birthdays to b.ICS\n");
}

} // namespace
} // namespace fenra
