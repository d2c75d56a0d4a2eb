/*
 * Drives the import and export entries of the main window's File menu and checks the resulting
 * messages, dialog filters, lists and files. The fixture fixes the clock, locale names and
 * settings and writes a default database, so the expected texts can be spelled out. A typical test
 * builds the window, queues answers for the file dialogs, triggers the menu action and then reads
 * what the recorders and files hold.
 */
#include "core/clock.h"
#include "core/file_system.h"
#include "core/locale_names.h"
#include "data/database.h"
#include "gui/main_window.h"
#include "tests/support/clocks.h"
#include "tests/support/database_fixture.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/main_window_view.h"
#include "widgets/messages.h"
#include "widgets/open_file_dialog.h"
#include "widgets/save_file_dialog.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

// Thursday 15 June 2000.

class ExchangeCommandsTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        setClockForTests(test::MidJune);
        setLocaleNamesForTests(test::EnglishNames);
        settings.showBirthdays = true;
        // With the clock at 15 June, nine days ahead takes in 17 June, the birthday the import
        // test adds, but not 2 December, the one in the default database.
        settings.lookForward = 9;
        settings.countdownDate = "01-01-2000";
        writeDefaultDatabase(DatabaseFile);
    }
    // A test's window is local to its body and already gone here. Clock and names are set for the
    // whole process, so they are reset lest they reach other tests.
    void TearDown() override {
        setClockForTests(std::nullopt);
        setLocaleNamesForTests(std::nullopt);
        test::TempFolderTest::TearDown();
    }

    static QAction* item(MainWindow& form, const char* caption) {
        return test::MainWindowView(form).mainItem(QStringLiteral("&File"), caption);
    }
    static constexpr const char* Import = "&Import birthdays...";
    static constexpr const char* Export = "&Export birthdays...";

    Settings settings;
    MessageRecorder boxes;
};

TEST_F(ExchangeCommandsTest, TheFileMenuOffersImportAndExportBeforeExit) {
    MainWindow form(settings);
    QStringList captions;
    for (const QAction* action : test::MainWindowView(form).mainMenu("&File")->actions()) {
        captions << action->text();
    }
    // The empty caption is the separator: its QAction has no text but is still listed among the
    // menu's actions.
    EXPECT_THAT(captions, ElementsAre("&Import birthdays...", "&Export birthdays...", "", "E&xit"));
}

TEST_F(ExchangeCommandsTest, ImportAddsTheBirthdaysReportsAndRefreshesTheLists) {
    test::writeBytes("friends.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Berg\r\n"
                                    "BDAY:1990-06-17\r\nEND:VCARD\r\nBEGIN:VCARD\r\n"
                                    "FN:Bo\r\nEND:VCARD\r\n");
    MainWindow form(settings);
    const test::MainWindowView view(form);
    view.rescan();
    EXPECT_THAT(view.linesOf(view.comingList()), ElementsAre("No birthdays near ...."));
    OpenDialogAnswers chooser({QStringLiteral("friends.vcf")});
    item(form, Import)->trigger();
    ASSERT_EQ(chooser.shown.size(), 1u);
    EXPECT_THAT(chooser.shown[0], ElementsAre("Address books (*.vcf; *.vcard) (*.vcf *.vcard)",
                                              "All files (*.*) (*)"));
    // The two cards split into one added, Ann Berg, and one without a birthday, Bo, so the counts
    // below the first add up to it.
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral("Cards read: 2\nAdded: 1\nAlready there: 0\nWithout a "
                                         "birthday: 1\nNot storable: 0\nUnreadable cards: 0")});
    EXPECT_EQ(boxes.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(test::dayLineOf("June, 17"), "June, 17:Ann Berg (1990)");
    // The list was empty after the rescan above, so this line shows that the import command
    // refreshed it without another rescan here.
    EXPECT_THAT(view.linesOf(view.comingList()), ElementsAre("June 17  Ann Berg"));
}

TEST_F(ExchangeCommandsTest, AFileThatCannotBeReadIsAnErrorAndChangesNothing) {
    // The length is passed because the data ends in two NUL bytes: built from the pointer alone,
    // the string would stop after 8 of the 10 bytes.
    test::writeBytes("photo.vcf", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    const std::string before = test::readBytes(DatabaseFile);
    MainWindow form(settings);
    OpenDialogAnswers chooser({QStringLiteral("photo.vcf")});
    item(form, Import)->trigger();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.messages[0].text,
              "Could not read photo.vcf: it holds no vCard (no BEGIN:VCARD line)");
    EXPECT_EQ(test::readBytes(DatabaseFile), before);
}

TEST_F(ExchangeCommandsTest, ACancelledChoiceImportsAndExportsNothing) {
    MainWindow form(settings);
    const std::string before = test::readBytes(DatabaseFile);
    OpenDialogAnswers chooser({std::nullopt});
    SaveDialogAnswers saver({std::nullopt});
    item(form, Import)->trigger();
    item(form, Export)->trigger();
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(test::readBytes(DatabaseFile), before);
}

TEST_F(ExchangeCommandsTest, ExportWritesTheFormatOfTheNameOrOfTheFirstFilter) {
    MainWindow form(settings);
    // The ending picks the format whatever its case, and the name stays as typed: cards.VCF
    // becomes a vCard. A name without an ending takes the first filter, so calendar becomes
    // calendar.ics.
    SaveDialogAnswers saver({QStringLiteral("cards.VCF"), QStringLiteral("calendar")});
    item(form, Export)->trigger();
    item(form, Export)->trigger();
    ASSERT_EQ(saver.shown.size(), 2u);
    EXPECT_THAT(saver.shown[0], ElementsAre("iCalendar, for calendars (*.ics)",
                                            "vCard 4.0, for address books (*.vcf)"));
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Exported 1 birthday to cards.VCF"),
                                          QStringLiteral("Exported 1 birthday to calendar.ics")}));
    EXPECT_EQ(test::readBytes("cards.VCF"),
              "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:2076c93c-c410-8faa-8700-000000000001\r\n"
              "FN:Tobrin\r\nBDAY:1975-12-02\r\nEND:VCARD\r\n");
    EXPECT_THAT(test::readBytes("calendar.ics"), ::testing::HasSubstr("SUMMARY:Tobrin's birthday"));
}

} // namespace
} // namespace fenra
