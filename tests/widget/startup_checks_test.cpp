#include "core/file_system.h"
#include "desktop/application.h"
#include "gui/main_window.h"
#include "tests/support/temp_folder.h"
#include "widgets/messages.h"

#include <QAction>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

class StartupChecksTest : public test::TempFolderTest {
protected:
    Settings settings;
    MessageRecorder recorder;
};

TEST_F(StartupChecksTest, WritesTheDefaultDatabaseWhenItIsMissing) {
    MainWindow form(settings);
    form.formCreate();
    EXPECT_EQ(test::ReadCrLfLines("fenra.fdb").size(), 382u);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_FALSE(form.Stopturning1->isEnabled());
}

TEST_F(StartupChecksTest, AnEmptyDatabaseIsReplacedByTheDefaultOne) {
    test::WriteBytes("fenra.fdb", "");
    MainWindow form(settings);
    form.formCreate();
    EXPECT_EQ(test::ReadCrLfLines("fenra.fdb").size(), 382u);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(StartupChecksTest, KeepsAnExistingDatabase) {
    test::WriteBytes("fenra.fdb", "mine\r\n");
    MainWindow form(settings);
    form.formCreate();
    EXPECT_EQ(test::ReadBytes("fenra.fdb"), "mine\r\n");
}

TEST_F(StartupChecksTest, AnOldListIsDeletedOnlyOnYes) {
    for (const bool yes : {false, true}) {
        test::WriteBytes("fenra.lst", "old");
        recorder.messages.clear();
        recorder.answers = {yes};
        MainWindow form(settings);
        form.formCreate();
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].kind, MessageKind::Question);
        EXPECT_EQ(recorder.messages[0].text,
                  "I found `fenra.lst`!\nDo you want to delete this ?\n(if no, run fenrato2, to "
                  "translate the file to a fenra 2.0 database)");
        EXPECT_EQ(fileExists("fenra.lst"), !yes);
    }
}

// The database has vanished after start-up wrote it.
TEST_F(StartupChecksTest, AMissingDatabaseIsReportedAndEndsTheProgram) {
    struct Case {
        bool oldListPresent;
        std::vector<QString> texts;
    };
    const QString question = QStringLiteral(
        "I found `fenra.lst`!\nDo you want to delete this ?\n(if no, run fenrato2, to "
        "translate the file to a fenra 2.0 database)");
    const std::vector<Case> cases = {
        {false, {QStringLiteral("The file fenra.fdb is missing! Please reinstall!")}},
        {true,
         {QStringLiteral("The file fenra.fdb is missing! Please run `fenrato2` first"), question}},
    };
    for (const auto& c : cases) {
        if (c.oldListPresent) {
            test::WriteBytes("fenra.lst", "old");
        }
        recorder.messages.clear();
        Application().clearTerminateForTests();
        MainWindow form(settings);
        form.startupChecks();
        ASSERT_EQ(recorder.messages.size(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(recorder.messages[i].text, c.texts[i]);
        }
        EXPECT_EQ(recorder.messages[0].caption, "Error !");
        EXPECT_TRUE(Application().Terminated());
        EXPECT_FALSE(form.Stopturning1->isEnabled()) << "the remaining steps still run";
    }
    Application().clearTerminateForTests();
}

} // namespace
} // namespace fenra
