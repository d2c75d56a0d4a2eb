// The program under faults and extreme files: the user sees a clear error, the program runs
// on, and no file is lost or left half-written.
#include "core/clock.h"
#include "core/file_system.h"
#include "core/locale_names.h"
#include "core/text_writer.h"
#include "data/database.h"
#include "gui/day_change_watch.h"
#include "gui/edit_birthdays_dialog.h"
#include "gui/main_window.h"
#include "gui/search_dialog.h"
#include "tests/support/clocks.h"
#include "tests/support/database_fixture.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/controls.h"
#include "tests/widget/dialog_script.h"
#include "tests/widget/main_window_view.h"
#include "widgets/guard.h"
#include "widgets/messages.h"
#include "widgets/pick_list.h"

#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <filesystem>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

// Thursday 15 June 2000.
constexpr LocalDateTime NextDay{2000, 6, 16, 0, 0, 30, 5};

using test::EnglishNames;

// Every test runs with the clock fixed in mid June and English locale names, so that the expected
// counts and texts hold on any date and in any locale.
class FaultTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        setClockForTests(test::MidJune);
        setLocaleNamesForTests(EnglishNames);
        // With fenra.ini in place start-up shows neither the About box nor the help window, so no
        // modal dialog holds up the tests.
        std::filesystem::copy_file(test::fixturePath("fenra_default.ini"), "fenra.ini");
    }
    void TearDown() override {
        // The write limit, the clock and the locale names live outside the test object, so they
        // are put back here; this runs even when a test returned early on a failed ASSERT. A limit
        // of -1 lifts it.
        TextWriter::setWriteLimitForTests(-1);
        setClockForTests(std::nullopt);
        setLocaleNamesForTests(std::nullopt);
        test::TempFolderTest::TearDown();
    }

    // Runs start-up as the program does; true when it ran to its end.
    bool startUp(MainWindow& form) {
        const bool completed = runGuarded([&form] { form.startUp(); });
        form.show();
        return completed;
    }

    Settings settings;
    // Holds the messages the program gave since the last clear(). Tests clear it before a step so
    // that its errors are not mixed with earlier ones.
    MessageRecorder recorder;
};

TEST_F(FaultTest, ADeletedDatabaseIsReportedByTheRefreshEditAndSearchAndTheProgramRunsOn) {
    test::writeDatabaseWith({"June, 15:Ann (1990)"});
    MainWindow form(settings);
    ASSERT_TRUE(startUp(form));
    ASSERT_TRUE(recorder.messages.empty()) << recorder.texts().join("|").toStdString();
    // Deleted only after a start without messages, so each error below belongs to the action just
    // before it.
    deleteFile(DatabaseFile);

    // The clock jumps to half a minute past midnight on 16 June, and check() is called directly,
    // so the refresh runs without waiting for a timer.
    setClockForTests(NextDay);
    form.findChild<DayChangeWatch*>()->check();
    EXPECT_THAT(recorder.texts(), ElementsAre("File not found")) << "the midnight refresh";

    recorder.messages.clear();
    // The first function works the dialog, the second opens it from the menu. The dialog must open
    // with an empty list and still close normally.
    test::scriptDialog<EditBirthdaysDialog>(
        "fenra::EditBirthdaysDialog",
        [](EditBirthdaysDialog& dialog) {
            EXPECT_EQ(test::controlCalled<PickList>(dialog, "Names")->count(), 0);
            test::pushButton(dialog, "Close")->click();
        },
        [&form] { test::MainWindowView(form).mainItem("&Options", "&Edit Birthdays")->trigger(); });
    // The number of errors is left open here, as long as one is the missing file; the refresh and
    // the search must each give exactly one.
    EXPECT_GE(recorder.messages.size(), 1u);
    EXPECT_TRUE(recorder.texts().contains("File not found")) << "opening Edit Birthdays";

    recorder.messages.clear();
    test::scriptDialog<SearchDialog>(
        "fenra::SearchDialog",
        [](SearchDialog& dialog) {
            test::retype(test::field(dialog, "Name to search for"), "Ann");
            test::buttonIn(dialog, "Search for name", "Search")->click();
            test::pushButton(dialog, "Close")->click();
        },
        [&form] { test::MainWindowView(form).mainItem("&Options", "Search")->trigger(); });
    EXPECT_THAT(recorder.texts(), ElementsAre("File not found")) << "searching";

    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(fileExists(DatabaseFile)) << "nothing pretends the database is back";
}

TEST_F(FaultTest, ADiskFullWhileAddingKeepsTheOldDatabaseWhole) {
    test::writeDatabaseWith({"June, 15:Ann (1990)"});
    const std::string before = test::readBytes(DatabaseFile);
    MainWindow form(settings);
    ASSERT_TRUE(startUp(form));
    test::scriptDialog<EditBirthdaysDialog>(
        "fenra::EditBirthdaysDialog",
        [](EditBirthdaysDialog& dialog) {
            test::retype(test::field(dialog, "Name"), "Bob");
            test::retype(test::field(dialog, "Day"), "16");
            test::onlyControl<QComboBox>(dialog)->setEditText("June");
            test::retype(test::field(dialog, "Year"), "1980");
            // The limit covers only the click on Add: start-up and the opening of the dialog run
            // without it, and it is lifted before the dialog closes.
            TextWriter::setWriteLimitForTests(100);
            test::pushButton(dialog, "Add")->click();
            TextWriter::setWriteLimitForTests(-1);
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open after the error";
            test::pushButton(dialog, "Close")->click();
        },
        [&form] { test::MainWindowView(form).mainItem("&Options", "&Edit Birthdays")->trigger(); });
    EXPECT_TRUE(recorder.texts().contains("Disk full"));
    // Comparing bytes rather than entries also catches a truncated file or changed line ends.
    EXPECT_EQ(test::readBytes(DatabaseFile), before);
    EXPECT_THAT(test::scratchFilesOf(DatabaseScratchFile), ::testing::IsEmpty());
    EXPECT_EQ(test::MainWindowView(form).todayList()->count(), 1)
        << "the lists still show the old birthdays";
}

TEST_F(FaultTest, ExtremeDatabasesStillShowEveryNearBirthday) {
    struct Case {
        const char* what;
        std::vector<std::string> dayLines;
        int today;
        int coming;
    };
    const std::string hugeName(10 * 1024 * 1024, 'x');
    std::string fiveHundred = "June, 15:";
    // Builds one day line, "June, 15:Person0 (1970),Person1 (1970)" and so on up to Person499; the
    // comma goes before each entry but the first.
    for (int i = 0; i < 500; ++i) {
        fiveHundred.append(i == 0 ? "" : ",")
            .append("Person")
            .append(std::to_string(i))
            .append(" (1970)");
    }
    // The last two numbers are the rows expected for today, 15 June, and for the coming days,
    // where Bob on 16 June is the single one.
    const std::vector<Case> cases = {
        {"a 10 MB entry today", {"June, 15:" + hugeName + " (1990)", "June, 16:Bob (1980)"}, 1, 1},
        {"500 birthdays today", {fiveHundred, "June, 16:Bob (1980)"}, 500, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::writeDatabaseWith(c.dayLines);
        recorder.messages.clear();
        MainWindow form(settings);
        EXPECT_TRUE(startUp(form));
        EXPECT_EQ(test::MainWindowView(form).todayList()->count(), c.today);
        EXPECT_EQ(test::MainWindowView(form).comingList()->count(), c.coming);
        EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join("|").toStdString();
        EXPECT_LE(form.width(), form.screen()->availableGeometry().width());
        EXPECT_LE(form.height(), form.screen()->availableGeometry().height())
            << "a list that would reach below the screen scrolls instead";
        EXPECT_LE(test::MainWindowView(form).todayList()->lines().at(0).size(), 1000)
            << "shown cut, kept whole";
    }
}

TEST_F(FaultTest, ATenMegabyteLineThatIsNoDayLineIsPassedOver) {
    writeDefaultDatabase(DatabaseFile);
    std::string bytes = test::readBytes(DatabaseFile);
    // The long line goes in front of the line for 15 June and ends in CR LF, so it stands alone
    // and has no colon as a day line does.
    bytes.insert(bytes.find("June, 15:"), std::string(10 * 1024 * 1024, 'y') + "\r\n");
    test::writeBytes(DatabaseFile, bytes);
    std::string withBob = test::readBytes(DatabaseFile);
    // "June, 16:" has 9 characters, so Bob lands directly after the colon. His line follows the
    // long one, and finding him in the list shows that reading went on past it.
    withBob.insert(withBob.find("June, 16:") + 9, "Bob (1980)");
    test::writeBytes(DatabaseFile, withBob);
    MainWindow form(settings);
    EXPECT_TRUE(startUp(form));
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join("|").toStdString();
    ASSERT_EQ(test::MainWindowView(form).comingList()->count(), 1);
    EXPECT_TRUE(test::MainWindowView(form).comingList()->lines().at(0).contains("Bob"));
}

TEST_F(FaultTest, AMillionBirthdaysAreScannedAndTheirNearOnesListed) {
    writeDefaultDatabase(DatabaseFile);
    const auto lines = test::readCrLfLines(DatabaseFile);
    // The lines are already in memory, as the writer puts the new text into the same file they
    // were read from.
    TextWriter writer(DatabaseFile);
    int written = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        const bool dayLine = i >= DatabaseHeaderLines && line != "\f";
        if (dayLine) {
            // Cuts the line just after its colon, so that entries it had are dropped and the count
            // per day is exact.
            line.resize(line.find(':') + 1);
            // 2733 entries on 366 day lines make 1,000,278; with 2732 there would be 999,912,
            // short of a million.
            for (int k = 0; k < 2733; ++k) {
                line.append(k == 0 ? "" : ",").append("N").append(std::to_string(written++));
                line.append(" (1950)");
            }
        }
        writer.writeLine(line);
    }
    writer.close();
    ASSERT_GE(written, 1000000);
    MainWindow form(settings);
    EXPECT_TRUE(startUp(form));
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join("|").toStdString();
    EXPECT_EQ(test::MainWindowView(form).pastList()->count(), 2733) << "one day back";
    EXPECT_EQ(test::MainWindowView(form).todayList()->count(), 2733);
    EXPECT_EQ(test::MainWindowView(form).comingList()->count(), 9 * 2733) << "nine days ahead";
}

} // namespace
} // namespace fenra
