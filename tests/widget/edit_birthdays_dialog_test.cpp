/*
 * Tests the dialog that adds, changes and removes birthdays, by typing and clicking as a user
 * would and then reading the database file back. Each test starts from a freshly written file, a
 * fixed clock and a fixed locale, which the checks on years and the order of names rely on. The
 * helpers of the fixture fill the fields, pick a list row and read the state, while the recorder
 * takes the place of message boxes and supplies the answers to questions. The last tests open the
 * dialog modally, alone and from the main window.
 */
#include "gui/edit_birthdays_dialog.h"

#include "core/clock.h"
#include "core/file_system.h"
#include "data/database.h"
#include "gui/main_window.h"
#include "tests/support/database_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/controls.h"
#include "tests/widget/main_window_view.h"
#include "widgets/messages.h"
#include "widgets/modal.h"
#include "widgets/name_collator.h"
#include "widgets/pick_list.h"
#include "widgets/text.h"

#include <QAction>
#include <QCollator>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The four fields as raw text, so that a case can also hold input the dialog must refuse, such as
// day "99" or year "x".
struct Typed {
    QString name;
    QString day;
    QString month;
    QString year;
};

class EditBirthdaysTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The year 2026 is the limit the year check is tested against: 2026 is accepted below and
        // 2027 is refused.
        setClockForTests(LocalDateTime{2026, 12, 22, 10, 0, 0, 2});
        // The order of the list follows the default locale, so it is fixed here and does not
        // depend on the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The names are chosen to be confused easily: "Marie" is the end of "Anne Marie", "Jan"
        // the start of "Jan de Vries", and Zoe has no year. "Tobrin" on 2 December, which some
        // tests expect, comes with the helper's own lines.
        test::writeDatabaseWith({"Februari, 28:Bob (1980)",
                                 "May,  1:Anne Marie (1960),Marie (1970),Zoe ()",
                                 "May,  2:Jan de Vries (1950),ann (1990)", "May,  3:Jan (1955)"});
    }
    void TearDown() override {
        setClockForTests(std::nullopt);
        QLocale::setDefault(QLocale::system());
        TempFolderTest::TearDown();
    }

    // Gives the rows from top to bottom, so a comparison also checks the sorting. Rows end in a
    // space, as in "Bob ".
    static QStringList names(const EditBirthdaysDialog& dialog) {
        QStringList texts;
        for (int row = 0; row < test::controlCalled<PickList>(dialog, "Names")->count(); ++row) {
            texts << test::controlCalled<PickList>(dialog, "Names")->item(row)->text();
        }
        return texts;
    }

    static Typed shown(const EditBirthdaysDialog& dialog) {
        return {test::field(dialog, "Name")->text(), test::field(dialog, "Day")->text(),
                test::onlyControl<QComboBox>(dialog)->currentText(),
                test::field(dialog, "Year")->text()};
    }

    /// Types into the fields as the user does.
    static void type(EditBirthdaysDialog& dialog, const Typed& typed) {
        const auto retype = [](QLineEdit* field, const QString& text) {
            // Select and Delete empty the field even when the new text is empty, so no text from a
            // selected name stays behind.
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            for (const QChar c : text) {
                if (c.unicode() >= 32 && c.unicode() < 128) {
                    QTest::keyClicks(field, QString(c));
                } else {
                    field->insert(QString(c)); // pasted: QTest types printable ASCII only
                }
            }
        };
        retype(test::field(dialog, "Name"), typed.name);
        retype(test::field(dialog, "Day"), typed.day);
        retype(test::onlyControl<QComboBox>(dialog)->lineEdit(), typed.month);
        retype(test::field(dialog, "Year"), typed.year);
    }

    /// Selects the list row with this text by a mouse click.
    static void select(EditBirthdaysDialog& dialog, const QString& listText) {
        // The text must match one row exactly, with its closing space. When it does not, the
        // assertion leaves only this helper and the calling test goes on.
        const auto items =
            test::controlCalled<PickList>(dialog, "Names")->findItems(listText, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << listText.toStdString();
        // A row outside the visible part has no place to click, so it is scrolled into view before
        // its rectangle is read.
        test::controlCalled<PickList>(dialog, "Names")->scrollToItem(items.front());
        QTest::mouseClick(
            test::controlCalled<PickList>(dialog, "Names")->viewport(), Qt::LeftButton, {},
            test::controlCalled<PickList>(dialog, "Names")->visualItemRect(items.front()).center());
    }

    // The order counts: Enter presses the first button of this list, as a later test shows.
    static QList<QPushButton*> marked(const EditBirthdaysDialog& dialog) {
        return dialog.defaultButtons();
    }

    MessageRecorder recorder;
};

TEST_F(EditBirthdaysTest, OpensWithEmptyFieldsAndEveryNameSorted) {
    EditBirthdaysDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Edit Birthdays");
    EXPECT_EQ(dialog.size(), QSize(427, 201));
    // Case does not separate the names: "ann" stands before "Anne Marie", and both come before
    // "Bob".
    EXPECT_THAT(names(dialog), ElementsAre("ann ", "Anne Marie ", "Bob ", "Jan ", "Jan de Vries ",
                                           "Marie ", "Tobrin ", "Zoe "));
    // An index of -1 means that no row is selected, which is also why Remove is disabled below.
    EXPECT_EQ(test::controlCalled<PickList>(dialog, "Names")->itemIndex(), -1);
    const Typed fields = shown(dialog);
    EXPECT_EQ(fields.name + fields.day + fields.month + fields.year, "");
    EXPECT_FALSE(test::pushButton(dialog, "Remove")->isEnabled());
    EXPECT_TRUE(test::pushButton(dialog, "Change")->isEnabled())
        << "emptying the day field is a change";
    EXPECT_THAT(marked(dialog),
                ElementsAre(test::pushButton(dialog, "Add"), test::pushButton(dialog, "Change")));
    EXPECT_EQ(dialog.focusWidget(), test::pushButton(dialog, "Close"));
    EXPECT_EQ(test::onlyControl<QComboBox>(dialog)->count(), 12);
    EXPECT_EQ(test::onlyControl<QComboBox>(dialog)->itemText(1), "Februari");
    EXPECT_EQ(test::field(dialog, "Day")->maxLength(), 2);
    EXPECT_EQ(test::field(dialog, "Year")->maxLength(), 4);
    EXPECT_THAT(recorder.texts(), IsEmpty());
}

// Covers a day line that was empty and ones that already hold a name, where the new entry goes
// behind a comma.
TEST_F(EditBirthdaysTest, AddAppendsTheTrimmedNameToItsDayLine) {
    struct Case {
        Typed typed;
        std::string date;
        std::string line;
    };
    const Case cases[] = {
        {{" Ann ", "29", "Februari", ""}, "Februari, 29", "Februari, 29:Ann ()"},
        {{"Ann", "28", "Februari", "2000"}, "Februari, 28", "Februari, 28:Bob (1980),Ann (2000)"},
        {{"Ron", "2", "December", "-3"}, "December,  2", "December,  2:Tobrin (1975),Ron (-3)"},
        {{"Ann Lee", "31", "December", "0"}, "December, 31", "December, 31:Ann Lee (0)"},
        {{QStringLiteral("\u00C9lise"), "1", "Januari", "2026"},
         "Januari,  1",
         "Januari,  1:\xC9lise (2026)"},
    };
    for (const auto& c : cases) {
        // The file is written anew for each case, so names added by one case cannot clash with the
        // next.
        test::writeDatabaseWith({"Februari, 28:Bob (1980)"});
        EditBirthdaysDialog dialog;
        type(dialog, c.typed);
        QTest::mouseClick(test::pushButton(dialog, "Add"), Qt::LeftButton);
        EXPECT_EQ(test::dayLineOf(c.date), c.line);
        EXPECT_THAT(recorder.texts(), IsEmpty()) << c.line;
        const Typed after = shown(dialog);
        EXPECT_EQ(after.name + after.day + after.month + after.year, "");
        // The list shows the trimmed name plus its closing space, so " Ann " appears as "Ann ".
        EXPECT_TRUE(names(dialog).contains(c.typed.name.trimmed() + " "))
            << "the list is filled again";
        // Adding rewrites an existing line and inserts none, so the number of lines is the same
        // for every case.
        EXPECT_EQ(test::readCrLfLines(DatabaseFile).size(), 382u);
    }
}

TEST_F(EditBirthdaysTest, FailedChecksShowTheirMessagesInOrderAndWriteNothing) {
    const QString characters = QStringLiteral(
        "You can`t use these characters: (  ) and ,\nPlease choose a different name");
    struct Case {
        Typed typed;
        QStringList messages;
    };
    // Messages come in the order day, month, year, name. With an unknown month the day is not
    // judged: "Tobrin", 99, "Mei", 3000 reports the month, the year and the name, but not the 99.
    // The name gets one message at most, and an empty name gets the one about characters.
    const Case cases[] = {
        {{"Ann", "0", "May", ""}, {"\"0\" is not a valid day!"}},
        {{"Ann", "32", "May", ""}, {"\"32\" is not a valid day!"}},
        {{"Ann", "30", "Februari", ""}, {"\"30\" is not a valid day!"}},
        {{"Ann", "", "May", ""}, {"\"\" is not a valid day!"}},
        {{"Ann", "30", "march", ""}, {"\"march\" is not a valid month!"}},
        {{"Ann", "3", "May", "2027"}, {"\"2027\" is not a valid year!"}},
        {{"Anne Marie", "3", "May", ""},
         {"This name allready exists:\nAnne Marie\nChoose a different name!"}},
        {{" Tobrin  ", "3", "May", ""},
         {"This name allready exists:\nTobrin\nChoose a different name!"}},
        {{"A:B", "3", "May", ""}, {characters}},
        {{"", "3", "May", ""}, {characters}},
        {{"   ", "3", "May", ""}, {characters}},
        {{"Ann\tLee", "3", "May", ""},
         {"This name holds a character that fenra.fdb cannot store: a tab, a line break or "
          "another control character, or a character outside Windows-1252.\nPlease choose a "
          "different name"}},
        {{"Tobrin", "99", "Mei", "3000"},
         {"\"Mei\" is not a valid month!", "\"3000\" is not a valid year!",
          "This name allready exists:\nTobrin\nChoose a different name!"}},
        {{"Bob,", "0", "May", "x"},
         {"\"0\" is not a valid day!", "\"x\" is not a valid year!", characters}},
    };
    for (const auto& c : cases) {
        // The whole file is compared byte by byte afterwards, so even a rewrite that changed only
        // line endings would be noticed.
        const std::string before = test::readBytes(DatabaseFile);
        recorder.messages.clear();
        EditBirthdaysDialog dialog;
        type(dialog, c.typed);
        QTest::mouseClick(test::pushButton(dialog, "Add"), Qt::LeftButton);
        // Comparing the lists checks the number and the order of the messages together.
        EXPECT_EQ(recorder.texts(), c.messages) << c.typed.name.toStdString();
        for (const auto& message : recorder.messages) {
            EXPECT_EQ(message.kind, MessageKind::Information);
        }
        EXPECT_EQ(test::readBytes(DatabaseFile), before);
        const Typed after = shown(dialog);
        EXPECT_EQ(after.name + after.day + after.month + after.year,
                  c.typed.name + c.typed.day + c.typed.month + c.typed.year)
            << "the fields are kept";
    }
}

TEST_F(EditBirthdaysTest, ANameOutsideWindows1252IsRefused) {
    EditBirthdaysDialog dialog;
    type(dialog, {QStringLiteral("Anna \u0141ukasz"), "3", "May", ""});
    QTest::mouseClick(test::pushButton(dialog, "Add"), Qt::LeftButton);
    ASSERT_EQ(recorder.texts().size(), 1);
    EXPECT_TRUE(recorder.texts()[0].startsWith("This name holds a character"));
    EXPECT_EQ(test::dayLineOf("May,  3"), "May,  3:Jan (1955)");
}

TEST_F(EditBirthdaysTest, ADecomposedNameIsStoredComposed) {
    EditBirthdaysDialog dialog;
    // Both accents are typed as separate combining marks: e with U+0301 must become the byte E9,
    // and S with U+030C the byte 8A.
    type(dialog, {QStringLiteral("Rene\u0301e S\u030Caak"), "3", "May", ""});
    QTest::mouseClick(test::pushButton(dialog, "Add"), Qt::LeftButton);
    EXPECT_THAT(recorder.texts(), IsEmpty());
    // The literal is split because a hex escape takes in all hex digits that follow it; joined,
    // "\xe9" and "e" would be read as one number.
    EXPECT_EQ(test::dayLineOf("May,  3"), "May,  3:Jan (1955),Ren\xe9"
                                          "e \x8a"
                                          "aak ()");
}

TEST_F(EditBirthdaysTest, AddRefusesADateWithoutADayLine) {
    // A small file written by hand whose one day line is 1 May, so a valid date such as 2 May has
    // nowhere to go.
    test::writeBytes(DatabaseFile, "h1\r\nh2\r\nh3\r\n\f h4\r\nMay,  1:\r\n\f\r\n");
    const std::string before = test::readBytes(DatabaseFile);
    EditBirthdaysDialog dialog;
    type(dialog, {"Ann", "2", "May", "1990"});
    QTest::mouseClick(test::pushButton(dialog, "Add"), Qt::LeftButton);
    EXPECT_THAT(recorder.texts(),
                ElementsAre("The file \"fenra.fdb\" has no line for May 2, so nothing was saved."));
    EXPECT_EQ(test::readBytes(DatabaseFile), before);
    EXPECT_EQ(shown(dialog).name, "Ann") << "the fields are kept";
}

TEST_F(EditBirthdaysTest, SelectingANameShowsItsBirthday) {
    EditBirthdaysDialog dialog;
    dialog.show();
    select(dialog, "Marie ");
    const Typed marie = shown(dialog);
    // The field takes over the row's text with its closing space; Add and Change trim it when they
    // write.
    EXPECT_EQ(marie.name, "Marie ");
    EXPECT_EQ(marie.day, "1");
    EXPECT_EQ(marie.month, "May");
    EXPECT_EQ(marie.year, "1970");
    EXPECT_TRUE(test::pushButton(dialog, "Remove")->isEnabled());
    EXPECT_THAT(marked(dialog),
                ElementsAre(test::pushButton(dialog, "Add"), test::pushButton(dialog, "Change")));
    // Zoe is stored with empty brackets, so the year field must be emptied and not keep Marie's
    // 1970.
    select(dialog, "Zoe ");
    EXPECT_EQ(shown(dialog).year, "");
    // The lookup must compare whole names, because "Jan de Vries" stands on an earlier line than
    // "Jan".
    select(dialog, "Jan ");
    EXPECT_EQ(shown(dialog).day, "3") << "not Jan de Vries";
    EXPECT_THAT(recorder.texts(), IsEmpty());
}

// More names than the list measures in one batch, in cases and accents that the user's
// language orders apart from their code points, and the same name on two dates.
TEST_F(EditBirthdaysTest, ALongListHoldsEveryNameInTheLanguagesOrder) {
    // The escapes are single bytes in the file's encoding, and toQt() turns them into text for the
    // expected list.
    const char* const starts[] = {"ann", "Ann", "\xC1nn", "eve", "\xC9ve", "Eve", "\xD8ya", "Zoe"};
    std::string januari = "Januari,  1:";
    std::string februari = "Februari,  1:";
    QStringList expected;
    for (int k = 0; k < 40; ++k) {
        for (const char* start : starts) {
            // The number repeats after 13 rounds: "ann0" arises for k = 0, 13, 26 and 39. Even
            // rounds go to Januari and odd ones to Februari, so the same name stands on both
            // dates.
            const std::string name = start + std::to_string(k % 13);
            (k % 2 == 0 ? januari : februari) += name + " (1990),";
            expected << toQt(name) + QLatin1Char(' ');
        }
    }
    // Each entry was added with a comma behind it. Januari drops its last one, while Februari goes
    // on with "Zz".
    januari.pop_back();
    februari += "Zz (2000)";
    test::writeDatabaseWith({januari, februari});
    expected << QStringLiteral("Tobrin ") << QStringLiteral("Zz ");
    // The 40 rounds of 8 names plus "Tobrin" and "Zz" make 322 rows, too many to write out, so the
    // expected order is computed with nameCollator().
    const QCollator collator = nameCollator();
    std::stable_sort(expected.begin(), expected.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });

    EditBirthdaysDialog dialog;
    dialog.show();
    EXPECT_EQ(names(dialog), expected);
    const QListWidgetItem* last =
        test::controlCalled<PickList>(dialog, "Names")
            ->item(test::controlCalled<PickList>(dialog, "Names")->count() - 1);
    // The list lays out its rows in batches while events are processed, and a row not yet reached
    // has an invalid rectangle. The loop waits for the last row but gives up after 1000 rounds
    // instead of hanging.
    for (int round = 0;
         round < 1000 &&
         !test::controlCalled<PickList>(dialog, "Names")->visualItemRect(last).isValid();
         ++round) {
        QCoreApplication::processEvents();
    }
    // The last row must still lead to its own birthday after all batches are laid out.
    select(dialog, "Zz ");
    EXPECT_EQ(shown(dialog).year, "2000");
    EXPECT_THAT(recorder.texts(), IsEmpty());
}

// The C locale has no collation of its own; its order of code points would put capitals first
// and accented letters after z.
TEST_F(EditBirthdaysTest, NamesSortByARealCollationUnderTheCLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    // The guard puts the locale back on every way out of the test.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    // The names are out of order within both lines, so the expected order can come only from
    // sorting. Lower case goes before upper case, and the accented form follows both.
    test::writeDatabaseWith({"Januari,  1:Zoe (1990),\xC9ve (1990),ann (1990),Eve (1990)",
                             "Januari,  2:\xC1nn (1990),\xD8ya (1990),Ann (1990),eve (1990)"});
    EditBirthdaysDialog dialog;
    dialog.show();
    EXPECT_EQ(names(dialog), QStringList({"ann ", "Ann ", "\u00C1nn ", "eve ", "Eve ", "\u00C9ve ",
                                          "\u00D8ya ", "Tobrin ", "Zoe "}));
}

TEST_F(EditBirthdaysTest, ANameThatLeftTheFileIsReported) {
    EditBirthdaysDialog dialog;
    dialog.show();
    select(dialog, "Bob ");
    // Rewrites the file behind the open dialog. The list still shows the old names, but selecting
    // one looks it up in the file again.
    test::writeDatabaseWith({});
    select(dialog, "Marie ");
    EXPECT_THAT(recorder.texts(),
                ElementsAre("Error! Didn`t find this Name! fenra.fdb corrupted!"));
    const Typed fields = shown(dialog);
    EXPECT_EQ(fields.name, "Marie ");
    // Bob's date was shown before, so empty fields prove that a failed lookup does not leave the
    // previous birthday under Marie's name.
    EXPECT_EQ(fields.day + fields.month + fields.year, "");
}

TEST_F(EditBirthdaysTest, RemoveAsksAndRemovesOnlyThatEntry) {
    EditBirthdaysDialog dialog;
    dialog.show();
    select(dialog, "Marie ");
    // The recorder hands this answer to the next question; false stands for No.
    recorder.answers = {false};
    QTest::mouseClick(test::pushButton(dialog, "Remove"), Qt::LeftButton);
    EXPECT_THAT(recorder.texts(), ElementsAre("Are you sure you want to delete \"Marie \" ?"));
    EXPECT_EQ(recorder.messages[0].kind, MessageKind::Question);
    EXPECT_EQ(test::dayLineOf("May,  1"), "May,  1:Anne Marie (1960),Marie (1970),Zoe ()");
    EXPECT_EQ(shown(dialog).name, "Marie ") << "No changes nothing";

    recorder.answers = {true};
    QTest::mouseClick(test::pushButton(dialog, "Remove"), Qt::LeftButton);
    // "Anne Marie" on the same line ends in the removed name, so a search for part of an entry
    // would have hit the wrong one.
    EXPECT_EQ(test::dayLineOf("May,  1"), "May,  1:Anne Marie (1960),Zoe ()");
    EXPECT_FALSE(names(dialog).contains("Marie "));
    EXPECT_TRUE(names(dialog).contains("Anne Marie "));
    EXPECT_EQ(test::controlCalled<PickList>(dialog, "Names")->itemIndex(), -1);
    const Typed fields = shown(dialog);
    EXPECT_EQ(fields.name + fields.day + fields.month + fields.year, "");

    select(dialog, "Jan ");
    recorder.answers = {true};
    QTest::mouseClick(test::pushButton(dialog, "Remove"), Qt::LeftButton);
    // Removing the last entry leaves the day line itself in place, so that a birthday can be added
    // to that date again.
    EXPECT_EQ(test::dayLineOf("May,  3"), "May,  3:");
    EXPECT_EQ(test::dayLineOf("May,  2"), "May,  2:Jan de Vries (1950),ann (1990)");
}

// Laying out a name of megabytes stalled the dialog for seconds: a row shows the start of a
// long name, and what the row stands for is still the whole name.
TEST_F(EditBirthdaysTest, ALongNameShowsShortenedAndStillSelectsItsBirthday) {
    // The names differ only in character 301, beyond the 256 that a row shows, so both rows read
    // the same.
    const std::string start(300, 'a');
    test::writeDatabaseWith({"May,  4:" + start + "x (1991)", "May,  5:" + start + "y (1992)"});
    EditBirthdaysDialog dialog;
    dialog.show();
    const QString shortened = QString(256, QLatin1Char('a')) + QChar(0x2026);
    ASSERT_EQ(names(dialog).count(shortened), 2);
    // "x" sorts before "y", so the last of the two equal rows stands for the name on 5 May.
    const int second = static_cast<int>(names(dialog).lastIndexOf(shortened));
    test::controlCalled<PickList>(dialog, "Names")
        ->scrollToItem(test::controlCalled<PickList>(dialog, "Names")->item(second));
    // Clicks by row number, because select() demands a text that occurs once.
    QTest::mouseClick(
        test::controlCalled<PickList>(dialog, "Names")->viewport(), Qt::LeftButton, {},
        test::controlCalled<PickList>(dialog, "Names")
            ->visualItemRect(test::controlCalled<PickList>(dialog, "Names")->item(second))
            .center());
    EXPECT_EQ(shown(dialog).name, QString::fromStdString(start + "y "));
    EXPECT_EQ(shown(dialog).day, "5");
    recorder.answers = {true};
    QTest::mouseClick(test::pushButton(dialog, "Remove"), Qt::LeftButton);
    // The question uses the shortened text, yet the checks below show that the entry is removed by
    // its whole name.
    EXPECT_THAT(recorder.texts(),
                ElementsAre("Are you sure you want to delete \"" + shortened + "\" ?"));
    EXPECT_EQ(test::dayLineOf("May,  5"), "May,  5:");
    EXPECT_EQ(test::dayLineOf("May,  4"), "May,  4:" + start + "x (1991)");
}

TEST_F(EditBirthdaysTest, RemoveWithNothingSelectedAsksForASelection) {
    EditBirthdaysDialog dialog;
    dialog.show();
    select(dialog, "Bob ");
    // Remove is disabled until a name has been selected, so a row is picked first and the
    // selection is then taken away in code.
    test::controlCalled<PickList>(dialog, "Names")->setItemIndex(-1);
    const std::string before = test::readBytes(DatabaseFile);
    QTest::mouseClick(test::pushButton(dialog, "Remove"), Qt::LeftButton);
    EXPECT_THAT(recorder.texts(), ElementsAre("Please select something first."));
    EXPECT_EQ(test::readBytes(DatabaseFile), before);
    // Taking the selection away does not clear the fields.
    EXPECT_EQ(shown(dialog).name, "Bob ");
}

TEST_F(EditBirthdaysTest, ChangeMovesTheBirthdayToTheEndOfItsLine) {
    EditBirthdaysDialog dialog;
    dialog.show();
    select(dialog, "Marie ");
    // Only the year differs. The name is in the file already, but it belongs to the birthday being
    // changed and so must not count as a duplicate.
    type(dialog, {"Marie ", "1", "May", "1971"});
    QTest::mouseClick(test::pushButton(dialog, "Change"), Qt::LeftButton);
    // The old entry is taken out and the new one appended, so Marie moves behind Zoe.
    EXPECT_EQ(test::dayLineOf("May,  1"), "May,  1:Anne Marie (1960),Zoe (),Marie (1971)");
    EXPECT_THAT(recorder.texts(), IsEmpty());

    select(dialog, "ann ");
    // Changes the case of the name and the date at once, so the entry has to leave one line and
    // appear on another.
    type(dialog, {"Ann", "29", "Februari", ""});
    QTest::mouseClick(test::pushButton(dialog, "Change"), Qt::LeftButton);
    EXPECT_EQ(test::dayLineOf("May,  2"), "May,  2:Jan de Vries (1950)");
    EXPECT_EQ(test::dayLineOf("Februari, 29"), "Februari, 29:Ann ()");
    EXPECT_TRUE(names(dialog).contains("Ann "));
    EXPECT_FALSE(names(dialog).contains("ann "));
}

TEST_F(EditBirthdaysTest, ChangeKeepsTheBirthdayWhenItCannotBeWritten) {
    struct Case {
        bool selectFirst;
        Typed typed;
        QStringList messages;
    };
    // Without a selection the request for one is the sole message, although "Bob" exists already
    // and would fail the name check. The other two rows fail on the date and on the name, with Bob
    // selected.
    const Case cases[] = {
        {false, {"Bob", "1", "May", ""}, {"Please select something first."}},
        {true, {"Bob", "31", "April", ""}, {"\"31\" is not a valid day!"}},
        {true,
         {"Bob:", "1", "May", ""},
         {"You can`t use these characters: (  ) and ,\nPlease choose a different name"}},
    };
    for (const auto& c : cases) {
        recorder.messages.clear();
        EditBirthdaysDialog dialog;
        dialog.show();
        if (c.selectFirst) {
            select(dialog, "Bob ");
        }
        // Read after the selection and before the typing, so the comparison covers everything that
        // Change does.
        const std::string before = test::readBytes(DatabaseFile);
        type(dialog, c.typed);
        QTest::mouseClick(test::pushButton(dialog, "Change"), Qt::LeftButton);
        EXPECT_EQ(recorder.texts(), c.messages);
        EXPECT_EQ(test::readBytes(DatabaseFile), before);
        // Add keeps the fields after a failed check, so the two buttons must be treated
        // differently here.
        const Typed fields = shown(dialog);
        EXPECT_EQ(fields.name + fields.day + fields.month + fields.year, "")
            << "Change empties the fields in every case";
    }
}

TEST_F(EditBirthdaysTest, ChangeToADateWithoutADayLineKeepsTheBirthday) {
    // Bob's own line exists but the target, 2 May, does not. If the old entry were removed before
    // the target line was found, the birthday would be lost.
    test::writeBytes(DatabaseFile, "h1\r\nh2\r\nh3\r\n\f h4\r\nMay,  1:Bob (1)\r\n\f\r\n");
    const std::string before = test::readBytes(DatabaseFile);
    EditBirthdaysDialog dialog;
    dialog.show();
    select(dialog, "Bob ");
    type(dialog, {"Bob", "2", "May", "1"});
    QTest::mouseClick(test::pushButton(dialog, "Change"), Qt::LeftButton);
    EXPECT_THAT(recorder.texts(),
                ElementsAre("The file \"fenra.fdb\" has no line for May 2, so nothing was saved."));
    EXPECT_EQ(test::readBytes(DatabaseFile), before);
}

TEST_F(EditBirthdaysTest, DefaultButtonsFollowTheFieldsAndTheOperations) {
    EditBirthdaysDialog dialog;
    dialog.show();
    EXPECT_THAT(marked(dialog),
                ElementsAre(test::pushButton(dialog, "Add"), test::pushButton(dialog, "Change")));
    select(dialog, "Bob ");
    EXPECT_THAT(marked(dialog),
                ElementsAre(test::pushButton(dialog, "Add"), test::pushButton(dialog, "Change")));
    // Clearing the selection makes Remove fail with a message, and even then the first mark moves
    // from Add to Close.
    test::controlCalled<PickList>(dialog, "Names")->setItemIndex(-1);
    QTest::mouseClick(test::pushButton(dialog, "Remove"), Qt::LeftButton);
    EXPECT_THAT(marked(dialog),
                ElementsAre(test::pushButton(dialog, "Close"), test::pushButton(dialog, "Change")));
    // Any edit of a field brings Add back to the front, here after it had been replaced by Close.
    QTest::keyClicks(test::field(dialog, "Name"), "X");
    EXPECT_THAT(marked(dialog),
                ElementsAre(test::pushButton(dialog, "Add"), test::pushButton(dialog, "Change")));
    QTest::mouseClick(test::pushButton(dialog, "Add"), Qt::LeftButton); // fails its checks
    EXPECT_THAT(marked(dialog),
                ElementsAre(test::pushButton(dialog, "Close"), test::pushButton(dialog, "Change")));
    // Now with valid input: a successful Add moves the mark to Close just as the failed one did.
    type(dialog, {"New", "4", "May", ""});
    QTest::mouseClick(test::pushButton(dialog, "Add"), Qt::LeftButton);
    EXPECT_THAT(marked(dialog),
                ElementsAre(test::pushButton(dialog, "Close"), test::pushButton(dialog, "Change")));
    // Nothing is selected, so this Change fails too and leaves Close marked.
    QTest::mouseClick(test::pushButton(dialog, "Change"), Qt::LeftButton);
    EXPECT_THAT(marked(dialog),
                ElementsAre(test::pushButton(dialog, "Close"), test::pushButton(dialog, "Change")));
}

TEST_F(EditBirthdaysTest, EnterPressesTheFirstMarkedButtonAndEscCloses) {
    EditBirthdaysDialog dialog;
    dialog.show();
    type(dialog, {"New", "4", "May", "2001"});
    test::onlyControl<QComboBox>(dialog)->lineEdit()->setFocus();
    // The first Enter comes from the month field, where the typing has made Add the first marked
    // button.
    QTest::keyClick(test::onlyControl<QComboBox>(dialog)->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(test::dayLineOf("May,  4"), "May,  4:New (2001)") << "AddB was pressed";
    EXPECT_TRUE(dialog.isVisible());
    // The successful Add has moved the mark to Close, so the same key now closes the dialog.
    QTest::keyClick(test::field(dialog, "Name"), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible()) << "then Close, the first one marked, closes";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    EditBirthdaysDialog again;
    again.show();
    // Esc is sent to the list to show that a focused control does not keep the key to itself.
    QTest::keyClick(test::controlCalled<PickList>(again, "Names"), Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
}

TEST_F(EditBirthdaysTest, TheSpinButtonsStepTheDayAndTheYear) {
    EditBirthdaysDialog dialog;
    dialog.show();
    // The first step turns the empty day into 1 and the second makes it 2.
    QTest::keyClick(test::field(dialog, "Day"), Qt::Key_Up);
    QTest::keyClick(test::field(dialog, "Day"), Qt::Key_Up);
    EXPECT_EQ(test::field(dialog, "Day")->text(), "2");
    // 9999 is the largest year the four places hold, and a step up stays there.
    test::field(dialog, "Year")->setText("9999");
    QTest::keyClick(test::field(dialog, "Year"), Qt::Key_Up);
    EXPECT_EQ(test::field(dialog, "Year")->text(), "9999");
}

TEST_F(EditBirthdaysTest, AMissingDatabaseIsReportedAndTheDialogStillOpens) {
    std::remove(DatabaseFile);
    // The cast in the hook relies on the class name given here, since the hook passes on a plain
    // QDialog.
    ModalHook hook(QStringLiteral("fenra::EditBirthdaysDialog"), [](QDialog& shownDialog) {
        auto& dialog = static_cast<EditBirthdaysDialog&>(shownDialog);
        EXPECT_EQ(test::controlCalled<PickList>(dialog, "Names")->count(), 0);
        type(dialog, {"Ann", "1", "May", ""});
        QTest::mouseClick(test::pushButton(dialog, "Add"), Qt::LeftButton);
        QTest::mouseClick(test::pushButton(dialog, "Close"), Qt::LeftButton);
    });
    showEditBirthdaysDialog();
    EXPECT_EQ(hook.shownCount(), 1);
    // One message comes from filling the list at opening and one from Add, so the dialog must have
    // stayed usable after the first.
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(recorder.messages[0].text, "File not found");
    EXPECT_EQ(recorder.messages[1].text, "SERIEUS ERROR THIS CANNOT HAPPEN!!\nThe file "
                                         "\"fenra.fdb\" is missing. Please reinstall!");
    // A failed Add must not leave a new file behind with just the one entry.
    EXPECT_FALSE(fileExists(DatabaseFile));
}

TEST_F(EditBirthdaysTest, TheEditCommandShowsTheNewBirthdayInTheMainWindow) {
    Settings settings;
    // The settings are filled in before the window is built from them. From the fixed 22 December,
    // 9 days ahead reach the 31st, so Ann on the 24th falls inside.
    settings.showBirthdays = true;
    settings.lookForward = 9;
    settings.countdownDate = "01-01-2000";
    MainWindow form(settings);
    ModalHook hook(QStringLiteral("fenra::EditBirthdaysDialog"), [](QDialog& shownDialog) {
        auto& dialog = static_cast<EditBirthdaysDialog&>(shownDialog);
        type(dialog, {"Ann", "24", "December", "2000"});
        QTest::mouseClick(test::pushButton(dialog, "Add"), Qt::LeftButton);
        QTest::mouseClick(test::pushButton(dialog, "Close"), Qt::LeftButton);
    });
    const test::MainWindowView view(form);
    QAction* edit = view.mainItem("&Options", "&Edit Birthdays");
    EXPECT_EQ(edit->shortcut(), QKeySequence(Qt::Key_F12));
    // `trigger()` returns after the hook has closed the dialog, and the command's new scan has
    // then filled the list.
    edit->trigger();
    EXPECT_EQ(hook.shownCount(), 1);
    EXPECT_THAT(recorder.texts(), IsEmpty());
    // Ann is the one row: the birthdays of the fixture in Februari and May, and Tobrin's on 2
    // December, lie outside the days shown.
    ASSERT_EQ(view.comingList()->count(), 1);
    EXPECT_THAT(view.comingList()->lines().at(0).toStdString(), ::testing::HasSubstr("Ann"));
}

} // namespace
} // namespace fenra
