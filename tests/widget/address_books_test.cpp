/*
 * Follows people from vCard files and folders into the main window, the search and the dialog that
 * edits the list of paths. The paths are a process-wide setting: a test sets them before opening a
 * window or dialog, and TearDown() empties them for the next one. With today fixed at 15 June, the
 * card in the folder belongs to today's list and the one in the single file to the coming days.
 * Changes on disk are awaited with a time limit while events are processed.
 */
#include "core/locale_names.h"
#include "data/database.h"
#include "desktop/desktop_settings.h"
#include "gui/address_books_dialog.h"
#include "gui/main_window.h"
#include "gui/search_dialog.h"
#include "gui/view_settings_dialog.h"
#include "tests/support/clocks.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/controls.h"
#include "tests/widget/dialog_script.h"
#include "tests/widget/main_window_view.h"
#include "widgets/messages.h"
#include "widgets/open_file_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>

namespace fenra {
namespace {

namespace fs = std::filesystem;
using View = test::MainWindowView;

// Thursday 15 June 2000 is today.
std::string card(const std::string& name, const std::string& bday) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name + "\r\nBDAY:" + bday + "\r\nEND:VCARD\r\n";
}

// As sync tools write a card: a hidden file first, then renamed into place.
void putCard(const std::string& path, const std::string& text) {
    // Hidden and in the same folder: the rename then stays within one file system and swaps the
    // finished card in at one stroke, so no reader meets half a card under the .vcf name.
    const std::string hidden = fs::path(path).parent_path() / ".incoming";
    test::writeBytes(hidden, text);
    fs::rename(hidden, path);
}

bool anyLineHolds(const LineList* list, const QString& text) {
    return View::linesOf(list).join('\n').contains(text);
}

class AddressBooksTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        // The base comes first, because the relative paths below have to land in the temporary
        // folder.
        test::TempFolderTest::SetUp();
        setClockForTests(test::MidJune);
        setLocaleNamesForTests(test::EnglishNames);
        writeDefaultDatabase(DatabaseFile);
        fs::create_directories("vdir/friends");
        fs::create_directories("vdir/work");
        test::writeBytes("vdir/friends/a.vcf", card("\u0141ucja", "1990-06-15"));
        test::writeBytes("one.vcf", card("Olaf", "--0616"));
    }
    void TearDown() override {
        setAddressBookPaths({});
        setClockForTests(std::nullopt);
        setLocaleNamesForTests(std::nullopt);
        test::TempFolderTest::TearDown();
    }
    QString at(const char* name) const { return QString::fromStdString(folder + "/" + name); }

    Settings settings;
    MessageRecorder boxes;
};

TEST_F(AddressBooksTest, CardsAddedChangedAndRemovedShowWithoutARestart) {
    setAddressBookPaths({at("vdir"), at("one.vcf")});
    MainWindow form(settings);
    const View view(form);
    form.startUp();
    // QTRY_VERIFY keeps processing events while it polls, so the window can take the cards in. On
    // a timeout it leaves the test.
    QTRY_VERIFY(anyLineHolds(view.todayList(), QString::fromUtf8("\u0141ucja")));
    EXPECT_TRUE(anyLineHolds(view.comingList(), QStringLiteral("Olaf")));
    const QString toolTipBefore = view.trayIcon()->toolTip();

    putCard(folder + "/vdir/work/new.vcf", card("Nina", "2000-06-15"));
    QTRY_VERIFY_WITH_TIMEOUT(anyLineHolds(view.todayList(), QStringLiteral("Nina")), 5000);
    EXPECT_NE(view.trayIcon()->toolTip(), toolTipBefore);

    // Written over in place, unlike the rename above, and the path is a listed file instead of one
    // in a folder. Olaf is checked without waiting, as he has to go in the same update that brings
    // Olga.
    test::writeBytes("one.vcf", card("Olga", "--0616"));
    QTRY_VERIFY_WITH_TIMEOUT(anyLineHolds(view.comingList(), QStringLiteral("Olga")), 5000);
    EXPECT_FALSE(anyLineHolds(view.comingList(), QStringLiteral("Olaf")));

    fs::remove("vdir/friends/a.vcf");
    QTRY_VERIFY_WITH_TIMEOUT(!anyLineHolds(view.todayList(), QString::fromUtf8("\u0141ucja")),
                             5000);

    // A collection replaced whole, as a sync tool swaps in a new copy.
    fs::create_directories("staged");
    test::writeBytes("staged/b.vcf", card("Bert", "1980-06-16"));
    // Takes Nina's card away together with its directory, and the next rename puts a directory
    // filled beforehand in its place. The path vdir/work reads the same before and after, so the
    // change has to be noticed by more than the name.
    fs::rename("vdir/work", "old-work");
    fs::rename("staged", "vdir/work");
    QTRY_VERIFY_WITH_TIMEOUT(anyLineHolds(view.comingList(), QStringLiteral("Bert")), 5000);
    EXPECT_FALSE(anyLineHolds(view.todayList(), QStringLiteral("Nina")));
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(AddressBooksTest, TheSearchFindsAddressBookPeopleOnceBesideTheFile) {
    test::writeBytes("vdir/friends/tobrin.vcf", card("Tobrin", "1975-12-02"));
    setAddressBookPaths({at("vdir")});
    MainWindow form(settings);
    const View view(form);
    form.startUp();
    QTRY_VERIFY(anyLineHolds(view.todayList(), QString::fromUtf8("\u0141ucja")));
    QStringList byName;
    QStringList inBoth;
    test::scriptDialog<SearchDialog>(
        "fenra::SearchDialog",
        [&](SearchDialog& dialog) {
            auto* results = dialog.findChild<QListWidget*>();
            QLineEdit* name = test::field(dialog, "Name to search for");
            // Typed with a small letter against the card's capital one, so matching has to ignore
            // case beyond ASCII.
            test::typeKeys(name, QString::fromUtf8("\u0142ucja"));
            test::buttonIn(dialog, "Search for name", "Search")->click();
            byName = View::linesOf(results);
            test::retype(name, QStringLiteral("tobrin"));
            test::buttonIn(dialog, "Search for name", "Search")->click();
            inBoth = View::linesOf(results);
            dialog.reject();
        },
        [&] { view.mainItem("&Options", "Search")->trigger(); });
    EXPECT_THAT(byName, ::testing::ElementsAre(QString::fromUtf8("June 15       : \u0141ucja ")));
    EXPECT_THAT(inBoth, ::testing::ElementsAre(QStringLiteral("December 2    : Tobrin ")));
}

TEST_F(AddressBooksTest, TheDialogShowsMissingPathsAndStoresTheListOnOk) {
    setAddressBookPaths({at("vdir"), at("gone")});
    // The answers are used up in order: the first by Add file, the second by Add folder.
    OpenDialogAnswers answers({at("one.vcf"), at("vdir/work")});
    QStringList shown;
    const auto script = [&](AddressBooksDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>();
        test::pushButton(dialog, "Add file...")->click();
        test::pushButton(dialog, "Add folder...")->click();
        // Taken before the removal, so it holds all four paths; row 0, vdir, then goes and three
        // are stored.
        shown = View::linesOf(list);
        list->setCurrentRow(0);
        test::pushButton(dialog, "Remove")->click();
        test::pushButton(dialog, "OK")->click();
    };
    // Opened from the View settings' Desktop frame.
    test::scriptDialog<ViewSettingsDialog>(
        "fenra::ViewSettingsDialog",
        [&](ViewSettingsDialog& view) {
            test::scriptDialog<AddressBooksDialog>("fenra::AddressBooksDialog", script, [&] {
                test::buttonIn(view, "Desktop", "Address books...")->click();
            });
            // Turns down the outer dialog, and the new list must still be there afterwards: OK in
            // the inner one has stored it by itself.
            view.reject();
        },
        [&] {
            DesktopChoices desktop;
            showViewDialog(settings, desktop);
        });
    EXPECT_THAT(shown, ::testing::ElementsAre(at("vdir"), at("gone") + " (missing)", at("one.vcf"),
                                              at("vdir/work")));
    // The stored path is the bare one, without the "(missing)" of the list.
    EXPECT_THAT(addressBookPaths(),
                ::testing::ElementsAre(at("gone"), at("one.vcf"), at("vdir/work")));
    EXPECT_TRUE(answers.shown.size() == 2 && answers.shown[0].size() == 2);

    test::scriptDialog<AddressBooksDialog>(
        "fenra::AddressBooksDialog",
        [](AddressBooksDialog& dialog) {
            // click() does nothing on a disabled button, so a greyed-out Remove could let the
            // check below pass with nothing removed before Cancel.
            test::pushButton(dialog, "Remove")->setEnabled(true);
            dialog.findChild<QListWidget*>()->setCurrentRow(0);
            test::pushButton(dialog, "Remove")->click();
            test::pushButton(dialog, "Cancel")->click();
        },
        [] { editAddressBooks(nullptr); });
    EXPECT_EQ(addressBookPaths().size(), 3) << "Cancel stores nothing";
}

} // namespace
} // namespace fenra
