/*
 * Runs the start-up handling of the database `fenra.fdb` and the old list `fenra.lst` against
 * files placed in the test folder. Each test sets up the files, starts a window or calls
 * checkStartFiles() directly, then compares the files left behind with the messages the recorder
 * caught. Questions are answered from the recorder, so its answers must be set before the start-up
 * that asks.
 */
#include "core/file_system.h"
#include "gui/main_window.h"
#include "gui/startup_checks.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/main_window_view.h"
#include "widgets/messages.h"

#include <QAction>
#include <gmock/gmock.h>

namespace fenra {
namespace {

const QString OldListQuestion =
    QStringLiteral("I found `fenra.lst`!\nDo you want to delete this ?\n(if no, run fenrato2, to "
                   "translate the file to a fenra 2.0 database)");

class StartupChecksTest : public test::TempFolderTest {
protected:
    Settings settings;
    MessageRecorder recorder;
};

TEST_F(StartupChecksTest, AMissingOrEmptyDatabaseIsReplacedByTheDefaultOne) {
    // The missing case has to run first: the default database it leaves behind is what the empty
    // case then overwrites with nothing. In the other order the file would already be there.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        if (empty) {
            test::writeBytes("fenra.fdb", "");
        }
        MainWindow form(settings);
        form.startUp();
        EXPECT_EQ(test::readCrLfLines("fenra.fdb").size(), 382u);
        EXPECT_TRUE(recorder.messages.empty());
        EXPECT_FALSE(form.endsAtStartUp());
        EXPECT_FALSE(test::MainWindowView(form).trayItem("Stop turning")->isEnabled());
    }
}

TEST_F(StartupChecksTest, KeepsAnExistingDatabase) {
    test::writeBytes("fenra.fdb", "mine\r\n");
    MainWindow form(settings);
    form.startUp();
    EXPECT_EQ(test::readBytes("fenra.fdb"), "mine\r\n");
}

TEST_F(StartupChecksTest, AnOldListIsDeletedOnlyOnYes) {
    for (const bool yes : {false, true}) {
        test::writeBytes("fenra.lst", "old");
        recorder.messages.clear();
        recorder.answers = {yes};
        MainWindow form(settings);
        form.startUp();
        // The first round also has no database, so a count of one shows that writing the default
        // one adds no message of its own. The assertion guards the indexing below.
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].kind, MessageKind::Question);
        EXPECT_EQ(recorder.messages[0].text, OldListQuestion);
        EXPECT_EQ(fileExists("fenra.lst"), !yes);
        EXPECT_FALSE(form.endsAtStartUp());
    }
}

// The database has vanished after start-up wrote it.
TEST_F(StartupChecksTest, AMissingDatabaseIsReportedAndEndsTheProgram) {
    struct Case {
        bool oldListPresent;
        std::vector<QString> texts;
    };
    const std::vector<Case> cases = {
        {false, {QStringLiteral("The file fenra.fdb is missing! Please reinstall!")}},
        {true,
         {QStringLiteral("The file fenra.fdb is missing! Please run `fenrato2` first"),
          OldListQuestion}},
    };
    // The case without the old list comes first, because nothing in this loop takes `fenra.lst`
    // away beforehand.
    for (const auto& c : cases) {
        if (c.oldListPresent) {
            test::writeBytes("fenra.lst", "old");
        }
        recorder.messages.clear();
        // Called directly, since startUp() would first write a default database and the file would
        // not be missing.
        EXPECT_FALSE(checkStartFiles());
        ASSERT_EQ(recorder.messages.size(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(recorder.messages[i].text, c.texts[i]);
        }
        EXPECT_EQ(recorder.messages[0].caption, "Error !");
    }
}

} // namespace
} // namespace fenra
