/*
 * Exports a birthday database to iCalendar and vCard files and checks the result with other
 * programs. A test writes day lines into a database, calls exportCommand, then runs Python scripts
 * whose tab-separated output it compares with the lines it expects. The days a calendar must show
 * are not written out but taken from scanBirthdays, which ties the export to the scan. Further
 * tests cover lasting UIDs, importing an export again, failures and the count that is reported.
 */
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

// Runs a shell command and returns its standard output split into lines; standard error is not
// caught. A nonzero exit status fails the test but does not stop it, so a script that breaks off
// halfway is not taken for one with little to say.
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

// The script's arguments come in the same string and the whole goes through a shell, so file names
// passed here must hold no spaces or shell characters.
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

// Zero padding gives the dates one width, so that scanDays can sort its lines as text and have
// them in order of date.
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
            // Walks back from December to the first month that does not begin after this day. For
            // 29 February 2000, 1 March is still too late, so m stops at 2, and the day is the
            // distance from 1 February plus one: 28 + 1 = 29. January ends the walk at the latest,
            // since number is not before 1 January.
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
                // Drops spaces at the end, so that the lookup in bornIn uses the bare name. For a
                // name of spaces only, npos + 1 wraps to 0 and the whole is erased.
                name.erase(name.find_last_not_of(' ') + 1);
                const auto born = bornIn.find(name);
                // A name that is not in bornIn counts in each year scanned; Late, with 2010, is
                // left out up to 2009.
                if (born == bornIn.end() || born->second <= year) {
                    days.push_back("day\t" + isoDate(year, month, day) + "\t" + name +
                                   "'s birthday");
                }
            }
        }
    }
    // The scan gives the names of one day in its own order, while the caller compares whole
    // sequences, so both sides have to be sorted alike.
    std::sort(days.begin(), days.end());
    return days;
}

class BirthdayExportTest : public test::TempFolderTest {};

/// The first day, summary, description and length of each event, without its UID.
std::vector<std::string> eventsIn(const std::string& file) {
    std::vector<std::string> events;
    for (std::string line : run(client("ics_days.py " + file + " 2000 2000"))) {
        if (line.rfind("event\t", 0) == 0) {
            // The UID starts at 6, after the word event and its tab. With the UID u1 the next tab
            // is at 8, and erasing 9 characters leaves the text from the date on.
            events.push_back(line.erase(0, line.find('\t', 6) + 1));
        }
    }
    return events;
}

TEST_F(BirthdayExportTest, EveryCalendarReaderShowsEachBirthdayOnTheDaysTheScanListsIt) {
    test::writeDatabaseWith(DayLines);
    ASSERT_EQ(exportTo("birthdays.ics"), 0);
    struct Reader {
        const char* command;
        int lastYear;
    };
    // khal expands no recurrence past 2037, for any rule.
    const Reader readers[] = {
        {"ics_days.py", 2105},
        {"reader_days.py libical", 2105},
        {"reader_days.py calcurse", 2105},
        {"reader_days.py khal", 2031},
    };
    // The first span holds leap years, 2000 among them, and years on both sides of Late's birth.
    // The second crosses 2100, which is divisible by four but has no 29 February.
    const std::pair<int, int> spans[] = {{1999, 2031}, {2095, 2105}};
    for (const Reader& reader : readers) {
        for (const auto& [first, last] : spans) {
            if (last > reader.lastYear) {
                continue;
            }
            SCOPED_TRACE(std::string(reader.command) + " " + std::to_string(first));
            std::vector<std::string> days;
            for (const std::string& line :
                 run(client(std::string(reader.command) + " birthdays.ics " +
                            std::to_string(first) + " " + std::to_string(last)))) {
                if (line.rfind("day\t", 0) == 0) {
                    days.push_back(line);
                }
            }
            EXPECT_EQ(days, scanDays(first, last, {{"Late", 2010}}));
        }
    }
}

TEST_F(BirthdayExportTest, EventsStartInTheYearOfBirthWithItsDescription) {
    test::writeDatabaseWith(DayLines);
    ASSERT_EQ(exportTo("birthdays.ics"), 0);
    std::vector<std::string> events = eventsIn("birthdays.ics");
    // The other two leap days differ from this one only in their years.
    std::erase_if(events, [](const std::string& event) {
        return event.find("\tLeap Known") != std::string::npos ||
               event.find("\tLeap Unknown") != std::string::npos;
    });
    const std::string leapOdd = "\tLeap Odd's birthday\tLeap Odd was born in 1975.\t1";
    // Leap Odd, born in a year without a 29 February, needs seven events. The one from 1976 is for
    // leap years; those from 1975, 1977 and 1978 stand for the years that leave 3, 1 and 2 when
    // divided by four, and fall on 1 March. 2100, 2200 and 2300 are divisible by four without
    // being leap years, so each has its own. An entry with no year, or with year 0, starts in 1972
    // and has an empty description. Tobrin comes from the default database.
    EXPECT_THAT(events, UnorderedElementsAre(
                            "1990-01-01\tNew Year's birthday\tNew Year was born in 1990.\t1",
                            "1972-01-01\tNobody's birthday\t\t1",
                            "1980-02-28\tFeb Eight's birthday\tFeb Eight was born in 1980.\t1",
                            "1976-02-29" + leapOdd, "1977-03-01" + leapOdd, "1978-03-01" + leapOdd,
                            "1975-03-01" + leapOdd, "2100-03-01" + leapOdd, "2200-03-01" + leapOdd,
                            "2300-03-01" + leapOdd,
                            "1985-03-01\tMarch One's birthday\tMarch One was born in 1985.\t1",
                            "1992-06-15\tZo\xc3\xab's birthday\tZo\xc3\xab was born in 1992.\t1",
                            "1970-06-15\tSemi;Colon's birthday\tSemi;Colon was born in 1970.\t1",
                            "2010-09-09\tLate's birthday\tLate was born in 2010.\t1",
                            "1972-12-31\tYear End's birthday\t\t1",
                            "1975-12-02\tTobrin's birthday\tTobrin was born in 1975.\t1"));
}

TEST_F(BirthdayExportTest, TheStreamedCalendarIsTheTextLibicalGivesForTheWholeFile) {
    // The name in July takes 40 + 4 + 60 = 104 bytes in UTF-8, more than the 75 octets at which
    // iCalendar folds a line, so folded lines are compared too.
    test::writeDatabaseWith(
        {DayLines[0], DayLines[2], DayLines[4],
         "July,  4:" + std::string(40, 'A') + "\xeb\xeb" + std::string(60, 'b') + " (2001)"});
    ASSERT_EQ(exportTo("birthdays.ics"), 0);
    std::string whole;
    for (const std::string& line : run(client("reader_days.py libical-text birthdays.ics 0 0"))) {
        // run splits at the LF and leaves the CR on the line, so adding the LF again restores the
        // bytes the script wrote.
        whole += line + "\n";
    }
    EXPECT_EQ(test::readBytes("birthdays.ics"), whole);
}

/// The UIDs of an export in file order: of the events (python-icalendar) or cards (vobject).
std::vector<std::string> uidsIn(const std::string& file) {
    std::vector<std::string> uids;
    const bool calendar = file.ends_with(".ics");
    for (const std::string& line :
         run(client(calendar ? "ics_days.py " + file + " 2000 2000" : "vcf_people.py " + file))) {
        if (calendar && line.rfind("event\t", 0) == 0) {
            uids.push_back(line.substr(6, line.find('\t', 6) - 6));
        } else if (!calendar) {
            uids.push_back(line.substr(line.rfind('\t') + 1));
        }
    }
    return uids;
}

// A day line repeated further down, as a hand-edited file may have it.
void writeDatabaseRepeatingJanuary1(const std::vector<std::string>& dayLines,
                                    const std::string& repeated) {
    test::writeDatabaseWith(dayLines);
    std::string bytes = test::readBytes(DatabaseFile);
    // The empty line of 3 January becomes a second line for 1 January, which keeps the number of
    // lines. dayLines must not fill 3 January: find would then return npos and replace would
    // throw.
    const std::string third = "\r\nJanuari,  3:\r\n";
    bytes.replace(bytes.find(third), third.size(), "\r\nJanuari,  1:" + repeated + "\r\n");
    test::writeBytes(DatabaseFile, bytes);
}

TEST_F(BirthdayExportTest, UidsDifferForEachEntryAndStayWithItAcrossExports) {
    for (const std::string file : {"birthdays.ics", "birthdays.vcf"}) {
        SCOPED_TRACE(file);
        // Ann stands twice on the first line for 1 January, once on the repeated line and once on
        // 5 May, so neither the name nor the name with its date tells these entries apart.
        writeDatabaseRepeatingJanuary1({"Januari,  1:Ann (1990),Bob (),Ann (1990)",
                                        "Februari, 29:Lea (2000)", "May,  5:Ann (1990)"},
                                       "Ann (1990)");
        ASSERT_EQ(exportTo(file), 0);
        const std::vector<std::string> first = uidsIn(file);
        EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size());
        ASSERT_EQ(exportTo(file), 0);
        EXPECT_EQ(uidsIn(file), first);
        // Other years and one more name on the day change none of them.
        writeDatabaseRepeatingJanuary1({"Januari,  1:Ann (1991),Bob (1960),Ann (),Cy ()",
                                        "Februari, 29:Lea ()", "May,  5:Ann (1990)"},
                                       "Ann (1985)");
        ASSERT_EQ(exportTo(file), 0);
        std::vector<std::string> second = uidsIn(file);
        // Cy is fourth in file order, after Ann, Bob and Ann, and has one event or card, so index
        // 3 is the one to take out before the lists can match.
        second.erase(second.begin() + 3);
        EXPECT_EQ(second, first);
    }
    // As earlier versions gave it, so that a calendar imported from them is updated.
    test::writeDatabaseWith({});
    ASSERT_EQ(exportTo("sample.ics"), 0);
    EXPECT_THAT(uidsIn("sample.ics"), ElementsAre("2076c93cc410faa7-birthday@fenra"));
}

TEST_F(BirthdayExportTest, EveryAddressBookReadsTheNamesAndDates) {
    test::writeDatabaseWith(DayLines);
    ASSERT_EQ(exportTo("birthdays.vcf"), 0);
    std::vector<std::string> cards = run(client("vcf_people.py birthdays.vcf"));
    for (std::string& card : cards) {
        EXPECT_EQ(card.substr(card.rfind('\t') + 1, 9), "urn:uuid:");
        card.erase(card.rfind('\t'));
    }
    // Leap Odd's card goes without a year because 29 February 1975 is no date. The year 0 of Year
    // End counts as unknown and is left out as well.
    EXPECT_THAT(cards,
                UnorderedElementsAre("4.0\tNew Year\t1990-01-01", "4.0\tNobody\t--01-01",
                                     "4.0\tFeb Eight\t1980-02-28", "4.0\tLeap Known\t1996-02-29",
                                     "4.0\tLeap Odd\t--02-29", "4.0\tLeap Unknown\t--02-29",
                                     "4.0\tMarch One\t1985-03-01", "4.0\tZo\xc3\xab\t1992-06-15",
                                     "4.0\tSemi;Colon\t1970-06-15", "4.0\tLate\t2010-09-09",
                                     "4.0\tYear End\t--12-31", "4.0\tTobrin\t1975-12-02"));

    // abook turns every birthday into a calendar line only when it reads the date.
    EXPECT_THAT(run(client("card_readers.py abook birthdays.vcf")),
                ElementsAre("01/01\tNew Year", "01/01\tNobody", "02/28\tFeb Eight",
                            "02/29\tLeap Known", "02/29\tLeap Odd", "02/29\tLeap Unknown",
                            "03/01\tMarch One", "06/15\tSemi;Colon", "06/15\tZo\xc3\xab",
                            "09/09\tLate", "12/02\tTobrin", "12/31\tYear End"));

    // khard lists a card only with a UID; a day without a year it puts in 1900, which has no
    // 29 February, so it leaves those two out of its birthdays.
    std::vector<std::string> khard = run(client("card_readers.py khard birthdays.vcf"));
    std::set<std::string> khardNames;
    // Moves the names of the cards into the set and leaves the birthdays in the vector, in khard's
    // order. erase returns the line after the removed one, so only the other branch steps on.
    for (auto line = khard.begin(); line != khard.end();) {
        if (line->rfind("card\t", 0) == 0) {
            khardNames.insert(line->substr(line->rfind('\t') + 1));
            line = khard.erase(line);
        } else {
            ++line;
        }
    }
    EXPECT_EQ(khardNames.size(), 12u);
    EXPECT_THAT(khard,
                ElementsAre("birthday\t1900.01.01\tNobody", "birthday\t1900.12.31\tYear End",
                            "birthday\t1970.06.15\tSemi;Colon", "birthday\t1975.12.02\tTobrin",
                            "birthday\t1980.02.28\tFeb Eight", "birthday\t1985.03.01\tMarch One",
                            "birthday\t1990.01.01\tNew Year", "birthday\t1992.06.15\tZo\xc3\xab",
                            "birthday\t1996.02.29\tLeap Known", "birthday\t2010.09.09\tLate"));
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
        // Leap Odd was exported without its year and still counts as already there, so the year
        // plays no part in the match. The 12 are the eleven names of DayLines and Tobrin.
        EXPECT_THAT(out.str(), ::testing::HasSubstr(sample ? "Added: 0\nAlready there: 1\n"
                                                           : "Added: 0\nAlready there: 12\n"));
        EXPECT_EQ(test::readBytes(DatabaseFile), before);
    }
}

TEST_F(BirthdayExportTest, AFailedExportLeavesTheTargetAsItWas) {
    test::writeDatabaseWith({});
    test::writeBytes("old.ics", "old contents");
    // The limit belongs to the class and outlasts this export, so it is lifted with -1 straight
    // afterwards. The check in between is an EXPECT, since a failing ASSERT would return with the
    // limit still set.
    TextWriter::setWriteLimitForTests(10);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(exportCommand("old.ics", out, err), 1);
    TextWriter::setWriteLimitForTests(-1);
    EXPECT_EQ(err.str(), "Could not export to old.ics: Disk full\n");
    EXPECT_EQ(test::readBytes("old.ics"), "old contents");
    EXPECT_THAT(test::scratchFilesOf("old.ics.part"), ::testing::IsEmpty());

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
    // An export does not write a missing database as an import does. The message names the target
    // first, then the database, and no target may appear.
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
    // The ending is accepted in capitals too. The count is Ann plus Tobrin from the default
    // database.
    EXPECT_EQ(exportCommand("b.ICS", out, err), 0);
    EXPECT_EQ(out.str(), "Exported 2 birthdays to b.ICS\n");
}

} // namespace
} // namespace fenra
