/*
 * Checks the search dialog by typing into its fields, pressing its buttons and reading the result
 * list back as text. The helpers byName() and byDate() each fill in one half of the dialog, start
 * that half's search and return the rows, so a test can run several searches on one dialog. Hints
 * such as "No input!" appear as rows of that list, while a missing database is reported through a
 * message that the recorder catches. The last two tests open the dialog through showSearchDialog()
 * and the menu, where a ModalHook acts on it while it is up.
 */
#include "gui/search_dialog.h"

#include "data/database.h"
#include "gui/main_window.h"
#include "tests/support/database_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/controls.h"
#include "tests/widget/main_window_view.h"
#include "widgets/messages.h"
#include "widgets/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SearchTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // Tobrin of December 2 is in none of these lines although the tests expect to find that
        // name, so the database holds more than what is listed here.
        test::writeDatabaseWith({"March,  5:Max (2001),Tobrina (1980)", "May,  5:Maud (1970)",
                                 "May, 15:Anne Marie (1960)"});
    }

    static QStringList output(const SearchDialog& dialog) {
        QStringList lines;
        for (int row = 0; row < test::controlCalled<QListWidget>(dialog, "Search results")->count();
             ++row) {
            lines << test::controlCalled<QListWidget>(dialog, "Search results")->item(row)->text();
        }
        return lines;
    }

    // Sets the text and the check box anew on each call, so a result does not depend on the search
    // before it. The button is looked up within its group, since both halves of the dialog have
    // one called "Search".
    static QStringList byName(SearchDialog& dialog, const QString& text, bool matchCase) {
        test::field(dialog, "Name to search for")->clear();
        QTest::keyClicks(test::field(dialog, "Name to search for"), text);
        test::controlCalled<QCheckBox>(dialog, "Match case")->setChecked(matchCase);
        QTest::mouseClick(test::buttonIn(dialog, "Search for name", "Search"), Qt::LeftButton);
        return output(dialog);
    }

    static QStringList byDate(SearchDialog& dialog, const QString& day, const QString& month) {
        test::field(dialog, "Day")->clear();
        QTest::keyClicks(test::field(dialog, "Day"), day);
        // The month is typed into the combo box's line edit rather than chosen from its twelve
        // entries, which allows partial input such as "ma".
        test::onlyControl<QComboBox>(dialog)->lineEdit()->clear();
        QTest::keyClicks(test::onlyControl<QComboBox>(dialog)->lineEdit(), month);
        QTest::mouseClick(test::buttonIn(dialog, "Search for birthday", "Search"), Qt::LeftButton);
        return output(dialog);
    }

    MessageRecorder recorder;
};

TEST_F(SearchTest, OpensEmptyWithCloseAsTheDefaultButton) {
    SearchDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Search");
    EXPECT_EQ(dialog.size(), QSize(407, 278));
    EXPECT_EQ(test::field(dialog, "Day")->text(), "");
    EXPECT_EQ(test::onlyControl<QComboBox>(dialog)->currentText(), "");
    EXPECT_EQ(test::onlyControl<QComboBox>(dialog)->count(), 12);
    EXPECT_FALSE(test::controlCalled<QCheckBox>(dialog, "Match case")->isChecked());
    EXPECT_EQ(test::controlCalled<QListWidget>(dialog, "Search results")->count(), 0);
    EXPECT_THAT(dialog.defaultButtons(), ElementsAre(test::pushButton(dialog, "Close")));
    EXPECT_EQ(dialog.focusWidget(), test::field(dialog, "Name to search for"));
    EXPECT_TRUE(
        QFontInfo(test::controlCalled<QListWidget>(dialog, "Search results")->font()).fixedPitch());
}

TEST_F(SearchTest, ByNameWithAndWithoutMatchCase) {
    SearchDialog dialog;
    EXPECT_THAT(byName(dialog, "tobrin", false),
                ElementsAre("March 5       : Tobrina ", "December 2    : Tobrin "));
    EXPECT_THAT(byName(dialog, "tobrin", true), ElementsAre("No match for `tobrin`"));
    // The trailing blank takes part in the match: it finds "Tobrin " but not "Tobrina ", which the
    // same letters without the blank found above.
    EXPECT_THAT(byName(dialog, "Tobrin ", true), ElementsAre("December 2    : Tobrin "));
    EXPECT_THAT(byName(dialog, "1975", false), ElementsAre("No match for `1975`"));
    EXPECT_THAT(byName(dialog, "", false), ElementsAre("No input!"));
    EXPECT_THAT(recorder.texts(), IsEmpty());
}

TEST_F(SearchTest, ByDateInItsThreeModes) {
    SearchDialog dialog;
    // A day of 0 together with a month counts as no day, so the whole of March and May is listed.
    EXPECT_THAT(byDate(dialog, "0", "ma"),
                ElementsAre("March 5       : Max ", "March 5       : Tobrina ",
                            "May 5         : Maud ", "May 15        : Anne Marie "));
    // With a day given as well, "ma" finds nothing, although March 5 and May 5 both have
    // birthdays.
    EXPECT_THAT(byDate(dialog, "5", "ma"), ElementsAre("No matches!"));
    EXPECT_THAT(
        byDate(dialog, "5", ""),
        ElementsAre("March 5       : Max ", "March 5       : Tobrina ", "May 5         : Maud "));
    // A leading zero makes a difference: "05" finds nothing where "5" has just found three
    // birthdays.
    EXPECT_THAT(byDate(dialog, "05", ""), ElementsAre("No matches!"));
    EXPECT_THAT(byDate(dialog, "2", "Dec"), ElementsAre("December 2    : Tobrin "));
    // Without a month, a day of 0 is treated like an empty day field.
    EXPECT_THAT(byDate(dialog, "0", ""), ElementsAre("No input!"));
    EXPECT_THAT(byDate(dialog, "", ""), ElementsAre("No input!"));
}

TEST_F(SearchTest, TheColonsOfTheOutputLineUp) {
    SearchDialog dialog;
    const QStringList lines = byDate(dialog, "", "m");
    ASSERT_GE(lines.size(), 4);
    for (const QString& line : lines) {
        // Both "March 5" with seven blanks and "May 15" with eight fill columns 0 to 13, which
        // puts the colon at index 14.
        EXPECT_EQ(line.indexOf(QLatin1Char(':')), 14) << line.toStdString();
    }
    const QFontMetrics metrics(test::controlCalled<QListWidget>(dialog, "Search results")->font());
    // Equal character counts line up on screen only if the characters are equally wide, so the two
    // prefixes are also measured in pixels.
    EXPECT_EQ(metrics.horizontalAdvance(lines[0].left(14)),
              metrics.horizontalAdvance(lines[3].left(14)));
}

TEST_F(SearchTest, EnterStartsTheSearchWhoseFieldChangedLast) {
    SearchDialog dialog;
    dialog.show();
    QTest::keyClicks(test::field(dialog, "Name to search for"), "Maud");
    EXPECT_THAT(dialog.defaultButtons(),
                ElementsAre(test::buttonIn(dialog, "Search for name", "Search")));
    QTest::keyClick(test::field(dialog, "Name to search for"), Qt::Key_Return);
    EXPECT_THAT(output(dialog), ElementsAre("May 5         : Maud "));
    // Stepping the empty day field up gives 1, and that change alone hands the default button over
    // to the birthday search.
    QTest::keyClick(test::field(dialog, "Day"), Qt::Key_Up);
    EXPECT_EQ(test::field(dialog, "Day")->text(), "1");
    EXPECT_THAT(dialog.defaultButtons(),
                ElementsAre(test::buttonIn(dialog, "Search for birthday", "Search")));
    QTest::keyClicks(test::onlyControl<QComboBox>(dialog)->lineEdit(), "December");
    // Return is pressed in the name field, which still holds "Maud", yet the date search runs
    // because the day and month were edited later.
    QTest::keyClick(test::field(dialog, "Name to search for"), Qt::Key_Return);
    EXPECT_THAT(output(dialog), ElementsAre("No matches!")) << "December 1, not Maud";
    QTest::keyClick(test::controlCalled<QListWidget>(dialog, "Search results"), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SearchTest, AMissingDatabaseIsReportedAndTheOutputStaysEmpty) {
    std::remove(DatabaseFile);
    // The hook picks the dialog by its class name, which is what makes the static_cast below
    // valid.
    ModalHook hook(QStringLiteral("fenra::SearchDialog"), [](QDialog& shownDialog) {
        auto& dialog = static_cast<SearchDialog&>(shownDialog);
        EXPECT_THAT(byName(dialog, "Ann", false), IsEmpty());
        // Empty input would give "No input!" if the database were there. The second "File not
        // found" shows that the missing file is noticed before the input is judged.
        EXPECT_THAT(byDate(dialog, "", ""), IsEmpty());
        QTest::mouseClick(test::pushButton(dialog, "Close"), Qt::LeftButton);
    });
    showSearchDialog();
    EXPECT_EQ(hook.shownCount(), 1);
    EXPECT_THAT(recorder.texts(), ElementsAre("File not found", "File not found"));
}

TEST_F(SearchTest, TheSearchCommandOpensTheDialog) {
    Settings settings;
    MainWindow form(settings);
    ModalHook hook(QStringLiteral("fenra::SearchDialog"), [](QDialog& dialog) { dialog.accept(); });
    QAction* search = test::MainWindowView(form).mainItem("&Options", "Search");
    EXPECT_EQ(search->shortcut(), QKeySequence(Qt::Key_F3));
    search->trigger();
    EXPECT_EQ(hook.shownCount(), 1);
}

} // namespace
} // namespace fenra
