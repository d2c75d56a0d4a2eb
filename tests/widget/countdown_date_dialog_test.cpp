/*
 * Plays a user in the countdown date dialog and checks what it shows and what it leaves in the
 * settings. Each test prepares the stored day-month-year text and title, then calls open, which
 * records the controls before handing the form to a scripted user. That user must close the form,
 * by Ok, Cancel or the Return key. Day, month, year and title reach the settings through Ok, while
 * the tick box writes its setting as soon as it is clicked.
 */
#include "gui/countdown_date_dialog.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/controls.h"
#include "tests/widget/dialog_script.h"
#include "widgets/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace fenra {
namespace {

using User = std::function<void(CountdownDateDialog&)>;

/// The dialog's one drop-down list, the month's.
QComboBox* monthBox(const QWidget& form) {
    return form.findChild<QComboBox*>();
}

struct Shown {
    QString day;
    // A drop-down gives -1 when no row is chosen, so -2 marks a snapshot that was never taken and
    // cannot pass for a real one.
    int month = -2;
    QString year;
    QString title;
    bool ticked = false;
};

class ChooseDateTest : public test::TempFolderTest {
protected:
    ChooseDateTest() {
        settings.countdownDate = "31-12-2005";
        settings.countdownTitle = "New year";
    }

    /// Opens the dialog, records what it shows, lets `user` act and close it.
    Shown open(const User& user) {
        Shown shown;
        const int count = test::scriptDialog<CountdownDateDialog>(
            "fenra::CountdownDateDialog",
            [&](CountdownDateDialog& form) {
                // Taken before the user acts, so it holds what the dialog made of the stored
                // settings and not what was typed later.
                shown = {test::field(form, "Day")->text(), monthBox(form)->currentIndex(),
                         test::field(form, "Year")->text(), test::field(form, "Title")->text(),
                         test::button(form, "Turn flag on this day")->isChecked()};
                user(form);
            },
            [this] { showCountdownDateDialog(settings); });
        // The script must have met the dialog exactly once; otherwise the snapshot is not worth
        // comparing.
        EXPECT_EQ(count, 1);
        return shown;
    }

    // Rows count from 0, so row 1 is February. setCurrentIndex alone does not emit activated, the
    // signal of a user's choice, so it is emitted by hand.
    static void pickMonth(CountdownDateDialog& form, int row) {
        monthBox(form)->setCurrentIndex(row);
        emit monthBox(form)->activated(row);
    }

    static void ok(CountdownDateDialog& form) {
        QTest::mouseClick(test::button(form, "Ok"), Qt::LeftButton);
    }
    static void cancel(CountdownDateDialog& form) {
        QTest::mouseClick(test::button(form, "Cancel"), Qt::LeftButton);
    }

    Settings settings;
    MessageRecorder recorder;
};

TEST_F(ChooseDateTest, OpensOnTheStoredDate) {
    struct Case {
        std::string counterDate;
        Shown expected;
    };
    // The month's row is its number less 1, so 12 gives row 11, while 13 and 00 give -1, no month.
    // A day past the end of its month is lowered: 31 April to 30. February ends at 29 in every
    // year, which is why 30-02-1999 shows 29 although 1999 is no leap year. Leading zeros and
    // spaces are dropped.
    const std::vector<Case> cases = {
        {"01-01-2000", {"1", 0, "2000", "New year", true}},
        {"31-12-2005", {"31", 11, "2005", "New year", true}},
        {"31-04-2005", {"30", 3, "2005", "New year", true}},
        {"30-02-1999", {"29", 1, "1999", "New year", true}},
        {"05-13-2010", {"5", -1, "2010", "New year", true}},
        {" 7-00-  99", {"7", -1, "99", "New year", true}},
    };
    // The box has to show the stored state, and unticked is also what a dialog that loaded nothing
    // would show.
    settings.countdownDateOn = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counterDate);
        settings.countdownDate = c.counterDate;
        const Shown shown = open(cancel);
        EXPECT_EQ(shown.day, c.expected.day);
        EXPECT_EQ(shown.month, c.expected.month);
        EXPECT_EQ(shown.year, c.expected.year);
        EXPECT_EQ(shown.title, c.expected.title);
        EXPECT_EQ(shown.ticked, c.expected.ticked);
        EXPECT_EQ(settings.countdownDate, c.counterDate) << "Cancel stores nothing";
    }
    // Numbers out of range, such as month 13, are accepted without a message.
    EXPECT_TRUE(recorder.messages.empty());
}

// The day lowered at opening is only shown; Ok stores it.
TEST_F(ChooseDateTest, OkStoresTheDayLoweredAtOpening) {
    settings.countdownDate = "31-04-2005";
    open(ok);
    EXPECT_EQ(settings.countdownDate, "30-04-2005");
}

TEST_F(ChooseDateTest, AnUnreadableDateOpensTheInitialControlsAndOkStoresThem) {
    struct Case {
        std::string counterDate;
        QString error;
    };
    // One part that is not a number is enough to give up the whole load. In "01-01-19x9" the day
    // and month can be read, yet they and the title are not shown either.
    const std::vector<Case> cases = {
        {"", "'' is not a valid integer value"},
        {"01-01-19x9", "'19x9' is not a valid integer value"},
        {"1a-01-2000", "'1a' is not a valid integer value"},
        {"01-Ja-2000", "'Ja' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counterDate);
        // Ok overwrote these settings in the previous round, so each case puts them back first.
        settings.countdownDate = c.counterDate;
        settings.countdownTitle = "New year";
        settings.countdownDateOn = true;
        recorder.messages.clear();
        const Shown shown = open(ok);
        // Stops here if no message came, because the next lines read the first one.
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].kind, MessageKind::Error);
        EXPECT_EQ(recorder.messages[0].text, c.error);
        EXPECT_EQ(shown.day, "0");
        EXPECT_EQ(shown.month, -1);
        EXPECT_EQ(shown.year, "0");
        EXPECT_EQ(shown.title, "");
        EXPECT_FALSE(shown.ticked);
        // Composed from the initial controls: day 0 becomes "00", row -1 plus 1 becomes month
        // "00", and the year is written as it stands, "0".
        EXPECT_EQ(settings.countdownDate, "00-00-0");
        EXPECT_EQ(settings.countdownTitle, "");
        EXPECT_TRUE(settings.countdownDateOn) << "the box was not clicked";
    }
}

TEST_F(ChooseDateTest, TheDayIsKeptWithinTheChosenMonth) {
    struct Case {
        const char* what;
        User act;
        QString day;
    };
    // Each case starts from 31 December 2005. The day is lowered both when a month is picked and
    // when a day is typed, and stepping up stops at the month's last day instead of wrapping to 1.
    // Day 0 is left alone, as only the upper end is enforced here. In the last case the month
    // changes without the activated signal, so the check on typing has to read the list's current
    // row.
    const std::vector<Case> cases = {
        {"31, then Februari", [](auto& f) { pickMonth(f, 1); }, "29"},
        {"31, then April", [](auto& f) { pickMonth(f, 3); }, "30"},
        {"31, then March", [](auto& f) { pickMonth(f, 2); }, "31"},
        {"June, then 31 typed",
         [](auto& f) {
             pickMonth(f, 5);
             test::retype(test::field(f, "Day"), "31");
         },
         "30"},
        {"day 0, then Februari",
         [](auto& f) {
             test::retype(test::field(f, "Day"), "0");
             pickMonth(f, 1);
         },
         "0"},
        {"31 stepped up", [](auto& f) { QTest::keyClick(test::field(f, "Day"), Qt::Key_Up); },
         "31"},
        {"31 stepped up by the arrow",
         [](auto& f) {
             QTest::mouseClick(test::controlCalled<QToolButton>(f, "Day up"), Qt::LeftButton);
         },
         "31"},
        {"Februari by code, then 30 typed",
         [](auto& f) {
             monthBox(f)->setCurrentIndex(1);
             test::retype(test::field(f, "Day"), "30");
         },
         "29"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString day;
        open([&](CountdownDateDialog& form) {
            c.act(form);
            // Read while the form is still open. Cancel then leaves the settings alone, so the
            // next case needs no reset.
            day = test::field(form, "Day")->text();
            cancel(form);
        });
        EXPECT_EQ(day, c.day);
    }
}

TEST_F(ChooseDateTest, OkComposesTheDateWithoutChecking) {
    struct Case {
        const char* what;
        User act;
        std::string counterDate;
        std::string title;
    };
    // Day and month are written with two digits, so day 0 with row 4 gives "00-05". The year is
    // copied as text: "99" gets no century and "20ab" is stored as typed. Stepping the year down
    // from 0 stays at 0. The title is stored as Windows-1252 bytes, in which the e with circumflex
    // is 0xEA and the euro sign 0x80.
    const std::vector<Case> cases = {
        {"unchanged", [](auto&) {}, "31-12-2005", "New year"},
        {"day 0",
         [](auto& f) {
             test::retype(test::field(f, "Day"), "0");
             pickMonth(f, 4);
         },
         "00-05-2005", "New year"},
        {"year 99", [](auto& f) { test::retype(test::field(f, "Year"), "99"); }, "31-12-99",
         "New year"},
        {"year with letters", [](auto& f) { test::retype(test::field(f, "Year"), "20ab"); },
         "31-12-20ab", "New year"},
        {"year 0 stepped down",
         [](auto& f) {
             test::retype(test::field(f, "Year"), "0");
             QTest::keyClick(test::field(f, "Year"), Qt::Key_Down);
         },
         "31-12-0", "New year"},
        {"day 7 in March, title emptied",
         [](auto& f) {
             test::retype(test::field(f, "Day"), "7");
             pickMonth(f, 2);
             test::field(f, "Title")->clear();
         },
         "07-03-2005", ""},
        {"a new title",
         [](auto& f) {
             test::retype(test::field(f, "Title"), QString::fromUtf8("F\u00eate \u20ac"));
         },
         "31-12-2005",
         "F\xea"
         "te \x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings.countdownDate = "31-12-2005";
        settings.countdownTitle = "New year";
        open([&](CountdownDateDialog& form) {
            c.act(form);
            ok(form);
        });
        EXPECT_EQ(settings.countdownDate, c.counterDate);
        EXPECT_EQ(settings.countdownTitle, c.title);
    }
}

// The settings file holds one title per line, in Windows-1252.
TEST_F(ChooseDateTest, TheTitleTakesOnlyWhatTheSettingsFileCanHold) {
    QString title;
    open([&](CountdownDateDialog& form) {
        test::field(form, "Title")->clear();
        // U+0141 does not exist in Windows-1252, so that one key is dropped and the letters around
        // it stay.
        test::typeKeys(test::field(form, "Title"), QString::fromUtf8("A\u0141B"));
        // Text with a line break is refused as a whole: neither C nor D arrives, and the title
        // stays "AB".
        test::field(form, "Title")->insert(QStringLiteral("C\rD"));
        title = test::field(form, "Title")->text();
        ok(form);
    });
    EXPECT_EQ(title, "AB");
    EXPECT_EQ(settings.countdownTitle, "AB");
}

TEST_F(ChooseDateTest, TheTickBoxWritesAtOnceAndCancelKeepsTheRest) {
    settings.countdownDateOn = false;
    // Three changes are made and then cancelled. The tick survives because it was written on the
    // click, while the new day and title are dropped.
    open([](CountdownDateDialog& form) {
        test::retype(test::field(form, "Day"), "3");
        test::retype(test::field(form, "Title"), "Other");
        QTest::mouseClick(test::button(form, "Turn flag on this day"), Qt::LeftButton);
        cancel(form);
    });
    EXPECT_TRUE(settings.countdownDateOn);
    EXPECT_EQ(settings.countdownDate, "31-12-2005");
    EXPECT_EQ(settings.countdownTitle, "New year");

    // The setting is now on, so the box opens ticked and this click clears it.
    open([](CountdownDateDialog& form) {
        QTest::mouseClick(test::button(form, "Turn flag on this day"), Qt::LeftButton);
        ok(form);
    });
    EXPECT_FALSE(settings.countdownDateOn);
}

TEST_F(ChooseDateTest, EnterPressesOkAndEscapeDoesNothing) {
    bool openAfterEscape = false;
    QString focused;
    open([&](CountdownDateDialog& form) {
        // Read before anything is typed, so it names the control that has the focus when the
        // dialog opens.
        focused = form.focusWidget() != nullptr ? test::knownAs(*form.focusWidget()) : QString();
        test::retype(test::field(form, "Title"), "Keys");
        // A plain QDialog closes on Escape, so visibility is checked right after the key.
        QTest::keyClick(&form, Qt::Key_Escape);
        openAfterEscape = form.isVisible();
        // Return is pressed in the title field, not on the button. It also closes the form, and
        // the stored title shows that it did so as Ok.
        QTest::keyClick(test::field(form, "Title"), Qt::Key_Return);
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(settings.countdownTitle, "Keys");
    EXPECT_EQ(focused, "Day");
}

} // namespace
} // namespace fenra
