/*
 * Drives the View dialog by clicks and keys on controls found by their captions, then checks the
 * state of those controls and what is left in the Settings and DesktopChoices it was opened on. A
 * test typically prepares the fixture's two objects, calls open() with a callback that acts in the
 * dialog and closes it, and compares the objects afterwards. Messages are collected by a recorder,
 * so a test can demand a certain text or none. The tests keep apart what is stored as soon as it
 * is chosen, such as the year 2000, and what waits for OK, and they pin the order of OK's steps.
 */
#include "desktop/start_at_login.h"
#include "gui/view_settings_dialog.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/controls.h"
#include "tests/widget/dialog_script.h"
#include "widgets/messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fenra {
namespace {

using User = std::function<void(ViewSettingsDialog&)>;

QCheckBox* tick(const QWidget& form, const QString& caption) {
    return test::controlCalled<QCheckBox>(form, caption);
}

// Two boxes read "Short Notation": the date's stands above the moon's.
QCheckBox* shortDate(const QWidget& form) {
    return test::controlsCalled<QCheckBox>(form, "Short Notation").value(0);
}

// value(1) gives a null pointer instead of reading past the end when the form has a single such
// box.
QCheckBox* shortMoon(const QWidget& form) {
    return test::controlsCalled<QCheckBox>(form, "Short Notation").value(1);
}

/// The sound file's name, shown after "Filename :".
QLabel* soundFile(const QWidget& form) {
    return test::labelRightOf(form, "Filename :");
}

/// The control a user knows by `name`; the two "Short Notation" boxes by what they shorten.
QWidget* control(const QWidget& form, const QString& name) {
    // These three names are the tests' own and no captions of the dialog, so they are translated
    // before the general lookup by caption.
    if (name == "date Short Notation") {
        return shortDate(form);
    }
    if (name == "moon Short Notation") {
        return shortMoon(form);
    }
    if (name == "sound file") {
        return soundFile(form);
    }
    return test::controlCalled(form, name);
}

// Every part of the window is shown, so a test can switch one off and see that effect alone. The
// four numbers differ (30, 3, 7 and 2), so a value that lands in the wrong field is noticed. What
// is not set here keeps the default of Settings.
Settings viewSettings() {
    Settings s;
    s.showMenuBar = true;
    s.showCountdown = true;
    s.showDate = true;
    s.showMoon = true;
    s.showBirthdays = true;
    s.showAge = true;
    // Any date but 01-01-2000 opens the dialog on "other"; that one date would make the opening
    // itself rewrite the title.
    s.countdownDate = "31-12-2005";
    s.countdownTitle = "New year";
    s.showTrayIcon = true;
    s.trayAfterSeconds = 30;
    s.flagDaysBefore = 3;
    s.lookForward = 7;
    s.lookBack = 2;
    // A full path, because the dialog shows only its last part, bell.wav.
    s.soundFile = "/home/anna/sounds/bell.wav";
    return s;
}

// Settings and choices live as long as one test, not one opening: what an OK stores is what the
// next open() shows, unless the test resets it.
class ViewDialogTest : public test::TempFolderTest {
protected:
    /// Opens the dialog on `settings` and lets `user` act in it and close it.
    void open(const User& user) {
        const int count = test::scriptDialog<ViewSettingsDialog>(
            "fenra::ViewSettingsDialog", user, [this] { showViewDialog(settings, desktop); });
        // If the callback never ran, its expectations would go unchecked and the test could pass
        // on nothing.
        EXPECT_EQ(count, 1);
    }

    // A mouse event instead of setChecked(), so that a disabled button ignores it as it would
    // ignore a user.
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void cancel(ViewSettingsDialog& form) { click(test::button(form, "Cancel")); }
    static void ok(ViewSettingsDialog& form) { click(test::button(form, "OK")); }

    Settings settings = viewSettings();
    DesktopChoices desktop;
    // Collects over all openings of a test, which is why the loops that check messages clear it
    // before each case.
    MessageRecorder recorder;
};

TEST_F(ViewDialogTest, OpensOnTheSettingsAndCancelStoresNothing) {
    // viewSettings() leaves these three unset; with them on, the loop below can expect a tick in
    // each of its boxes.
    settings.shortMoon = true;
    settings.hideToTrayAtStart = true;
    settings.playSound = true;
    // Compared as a whole after Cancel, so that fields the test does not name are covered too.
    const Settings before = settings;
    open([](ViewSettingsDialog& form) {
        EXPECT_EQ(form.windowTitle(), "View");
        EXPECT_EQ(test::field(form, "Days to look in the future")->text(), "7");
        EXPECT_EQ(test::field(form, "Days to look in the past")->text(), "2");
        EXPECT_EQ(test::field(form, "Hide birthdays after seconds")->text(), "30");
        EXPECT_EQ(test::field(form, "Start turning flag days before a birthday")->text(), "3");
        for (QCheckBox* box :
             {tick(form, "Menu"), tick(form, "Date"), tick(form, "Countdown"), tick(form, "Moon"),
              shortMoon(form), tick(form, "Birthdays"), tick(form, "Show age"),
              tick(form, "Show Trayicon"), tick(form, "Hide Birthdays"),
              tick(form, "play a sound on birthdays")}) {
            EXPECT_TRUE(box->isChecked()) << test::knownAs(*box).toStdString();
        }
        EXPECT_FALSE(shortDate(form)->isChecked());
        EXPECT_EQ(soundFile(form)->text(), "bell.wav");
        EXPECT_TRUE(test::button(form, "other (dubbleclick)")->isChecked())
            << "31-12-2005 is no year 2000";
        EXPECT_FALSE(test::button(form, "until the year 2000")->isChecked());
        // Enabled because the tray icon and hiding at start are both on; either one off would
        // disable it.
        EXPECT_TRUE(test::field(form, "Hide birthdays after seconds")->isEnabled());
        // The walk with Tab further down starts from this focus.
        EXPECT_EQ(form.focusWidget(), test::button(form, "OK"));
        cancel(form);
    });
    EXPECT_EQ(settings, before);
    EXPECT_TRUE(recorder.messages.empty());
}

// The stored date alone selects the year 2000 button, and that writes the title and the flag into
// the settings before anyone clicks. Cancel does not take it back: "New year" is gone and the
// flag, false before, is true.
TEST_F(ViewDialogTest, OpeningOnTheYear2000StoresItsTitleAndFlagAtOnce) {
    settings.countdownDate = "01-01-2000";
    settings.countdownTitle = "New year";
    settings.countdownDateOn = false;
    open([](ViewSettingsDialog& form) {
        EXPECT_TRUE(test::button(form, "until the year 2000")->isChecked());
        cancel(form);
    });
    EXPECT_EQ(settings.countdownDate, "01-01-2000");
    EXPECT_EQ(settings.countdownTitle, "the year 2000");
    EXPECT_TRUE(settings.countdownDateOn);
}

TEST_F(ViewDialogTest, OpeningEnablesTheControlsThatDependOnOthers) {
    constexpr const char* Seconds = "Hide birthdays after seconds";
    struct Case {
        const char* what;
        std::function<void(Settings&)> change;
        // The names, as control() knows them, that must be disabled; the other names in
        // `dependent` must then be enabled.
        std::vector<const char*> disabled;
    };
    // The seconds field needs two ticks, Show Trayicon and Hide Birthdays. Only the second case
    // has both, so only its list is empty.
    const std::vector<Case> cases = {
        {"all shown", [](Settings&) {}, {Seconds}},
        {"hide birthdays in the tray", [](Settings& s) { s.hideToTrayAtStart = true; }, {}},
        {"no countdown",
         [](Settings& s) { s.showCountdown = false; },
         {"until the year 2000", "other (dubbleclick)", Seconds}},
        {"no date",
         [](Settings& s) {
             // Short notation is switched on as well, to show that a ticked box is disabled just
             // like an unticked one.
             s.showDate = false;
             s.shortDate = true;
         },
         {"date Short Notation", Seconds}},
        {"no moon", [](Settings& s) { s.showMoon = false; }, {"moon Short Notation", Seconds}},
        {"no tray icon",
         [](Settings& s) {
             // Hiding stays on, so the seconds field is disabled here by the missing icon and not
             // by a missing tick.
             s.showTrayIcon = false;
             s.hideToTrayAtStart = true;
         },
         {"Hide Birthdays", Seconds}},
        {"no sound", [](Settings& s) { s.playSound = false; }, {Seconds}},
    };
    // "sound file" and "test" are in no case's list: opening leaves them enabled even with the
    // sound off. They become disabled once the box is ticked and unticked, as the next test shows.
    const std::vector<const char*> dependent = {"date Short Notation", "until the year 2000",
                                                "other (dubbleclick)", "moon Short Notation",
                                                "Hide Birthdays",      Seconds,
                                                "sound file",          "test"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilt for each case, or the change of one case would carry over into the next.
        settings = viewSettings();
        c.change(settings);
        open([&](ViewSettingsDialog& form) {
            for (const char* name : dependent) {
                const bool expected =
                    std::find_if(c.disabled.begin(), c.disabled.end(), [name](const char* d) {
                        // The string_view makes this a comparison of characters; == on two plain
                        // pointers would compare addresses.
                        return std::string_view(d) == name;
                    }) == c.disabled.end();
                EXPECT_EQ(control(form, name)->isEnabled(), expected) << name;
            }
            cancel(form);
        });
    }
}

TEST_F(ViewDialogTest, TickBoxesEnableWhatDependsOnThem) {
    // Starts unticked, so that the two clicks below end unticked again.
    settings.playSound = false;
    open([](ViewSettingsDialog& form) {
        click(tick(form, "play a sound on birthdays"));
        click(tick(form, "play a sound on birthdays"));
        EXPECT_FALSE(test::button(form, "test")->isEnabled()) << "ticked and unticked";
        EXPECT_FALSE(soundFile(form)->isEnabled());

        // The seconds field follows both ticks. Removing the tray icon disables it although Hide
        // Birthdays keeps its tick, and bringing the icon back enables it without another click on
        // Hide Birthdays.
        click(tick(form, "Hide Birthdays"));
        EXPECT_TRUE(test::field(form, "Hide birthdays after seconds")->isEnabled());
        click(tick(form, "Show Trayicon"));
        EXPECT_FALSE(tick(form, "Hide Birthdays")->isEnabled());
        EXPECT_TRUE(tick(form, "Hide Birthdays")->isChecked()) << "disabling keeps the tick";
        EXPECT_FALSE(test::field(form, "Hide birthdays after seconds")->isEnabled());
        click(tick(form, "Show Trayicon"));
        EXPECT_TRUE(test::field(form, "Hide birthdays after seconds")->isEnabled());

        click(tick(form, "Countdown"));
        EXPECT_FALSE(test::button(form, "until the year 2000")->isEnabled());
        EXPECT_FALSE(test::button(form, "other (dubbleclick)")->isEnabled());
        click(tick(form, "Moon"));
        EXPECT_FALSE(shortMoon(form)->isEnabled());
        cancel(form);
    });
}

// Text that is no whole number from 0 up is replaced by the last accepted one, and accepted text
// is rewritten as a plain decimal number. The field therefore holds a valid number when OK reads
// it.
TEST_F(ViewDialogTest, OnlyNonNegativeWholeNumbersStayInTheSecondsField) {
    struct Case {
        const char* what;
        std::function<void(QLineEdit*)> act;
        // The text left in the field; read as a number it is also what OK must store.
        QString shown;
    };
    // Replacing the selection with insert() changes the text in one step, as pasting does, so the
    // field is not asked to judge an empty or half-typed text in between.
    const auto paste = [](const QString& text) {
        return [text](QLineEdit* field) {
            field->selectAll();
            field->insert(text);
        };
    };
    // "$1F" is read as hexadecimal, 1 * 16 + 15, and shown as 31. "4 then x" ends at 4 and not at
    // 30, because the 4 was accepted before the x was refused. A refused first entry falls back to
    // the stored 30.
    const std::vector<Case> cases = {
        {"a letter", [](QLineEdit* f) { test::retype(f, "a"); }, "30"},
        {"emptied", [](QLineEdit* f) { f->clear(); }, "30"},
        {"-1", paste("-1"), "30"},
        {"45", paste("45"), "45"},
        {"007", paste("007"), "7"},
        {"$1F", paste("$1F"), "31"},
        {"4 then x", [](QLineEdit* f) { test::retype(f, "4x"); }, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings = viewSettings();
        // Without this tick the seconds field would be disabled.
        settings.hideToTrayAtStart = true;
        open([&](ViewSettingsDialog& form) {
            c.act(test::field(form, "Hide birthdays after seconds"));
            EXPECT_EQ(test::field(form, "Hide birthdays after seconds")->text(), c.shown);
            ok(form);
        });
        EXPECT_EQ(settings.trayAfterSeconds, c.shown.toInt());
    }
}

// Each opening accepts the stored value first, even 0, whatever an earlier opening left.
TEST_F(ViewDialogTest, OpeningAcceptsTheStoredSeconds) {
    settings.trayAfterSeconds = 99;
    open(cancel);
    settings.trayAfterSeconds = 0;
    open([](ViewSettingsDialog& form) {
        // The refused letter brings back the last accepted text and so reveals which one that was:
        // the 0 of this opening, not the 99 of the one before.
        test::retype(test::field(form, "Hide birthdays after seconds"), "x");
        EXPECT_EQ(test::field(form, "Hide birthdays after seconds")->text(), "0");
        cancel(form);
    });
}

TEST_F(ViewDialogTest, OkStoresEveryControl) {
    open([](ViewSettingsDialog& form) {
        test::retype(test::field(form, "Days to look in the future"), "14");
        // A negative number is accepted here, unlike in the seconds field.
        test::retype(test::field(form, "Days to look in the past"), "-5");
        test::retype(test::field(form, "Start turning flag days before a birthday"), "9");
        // The field is still disabled at this point, as Hide Birthdays gets its tick further down;
        // insert() changes the text of a disabled field all the same.
        test::field(form, "Hide birthdays after seconds")->selectAll();
        test::field(form, "Hide birthdays after seconds")->insert("120");
        // The order matters: Hide Birthdays is clicked before Show Trayicon, because removing the
        // icon disables it and a later click would do nothing. "Date" and the moon's short
        // notation are left out and must come back unchanged.
        for (QCheckBox* box :
             {tick(form, "Menu"), shortDate(form), tick(form, "Countdown"), tick(form, "Moon"),
              tick(form, "Birthdays"), tick(form, "Show age"), tick(form, "Hide Birthdays"),
              tick(form, "Show Trayicon"), tick(form, "play a sound on birthdays")}) {
            click(box);
        }
        ok(form);
        EXPECT_EQ(form.result(), QDialog::Accepted);
    });
    // Starts from the same settings as the dialog and takes over only what was done in it, so a
    // field that OK changes unasked fails the comparison as well.
    Settings expected = viewSettings();
    expected.lookForward = 14;
    expected.lookBack = -5;
    expected.flagDaysBefore = 9;
    expected.trayAfterSeconds = 120;
    expected.showMenuBar = false;
    expected.shortDate = true;
    expected.showCountdown = false;
    expected.showMoon = false;
    expected.showBirthdays = false;
    expected.showAge = false;
    expected.showTrayIcon = false;
    // Stored although the box was disabled when OK was pressed: the tick counts, not whether the
    // box can be used.
    expected.hideToTrayAtStart = true;
    expected.playSound = true;
    EXPECT_EQ(settings, expected);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ViewDialogTest, UntickingDateKeepsShortNotation) {
    open([](ViewSettingsDialog& form) {
        // Clicked first, since unticking Date disables this box.
        click(shortDate(form));
        click(tick(form, "Date"));
        EXPECT_FALSE(shortDate(form)->isEnabled());
        EXPECT_TRUE(shortDate(form)->isChecked());
        ok(form);
    });
    EXPECT_FALSE(settings.showDate);
    EXPECT_TRUE(settings.shortDate);
}

// The conversion error ends OK at the failing step; the dialog still closes as OK.
TEST_F(ViewDialogTest, AFieldWithoutANumberStopsOkAtItsStep) {
    struct Case {
        const char* field;
        // Applies to the expected settings what OK has already stored when it reaches the empty
        // field.
        std::function<void(Settings&)> stored;
    };
    // Together the cases show the order of the steps. The days ahead come first, so a failure
    // there stores nothing. The days back come before the menu, as only the 8 is stored by then.
    // Menu, hiding and seconds come before the flag days, and the sound after them.
    const std::vector<Case> cases = {
        {"Days to look in the future", [](Settings&) {}},
        {"Days to look in the past", [](Settings& s) { s.lookForward = 8; }},
        {"Start turning flag days before a birthday",
         [](Settings& s) {
             s.lookForward = 8;
             s.showMenuBar = false;
             s.hideToTrayAtStart = true;
             s.trayAfterSeconds = 31;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        settings = viewSettings();
        recorder.messages.clear();
        // Neither Accepted (1) nor Rejected (0), so a callback that did not get to its last line
        // is noticed.
        int result = -1;
        open([&](ViewSettingsDialog& form) {
            // Up raises the number by one, here from 7 to 8.
            QTest::keyClick(test::field(form, "Days to look in the future"), Qt::Key_Up);
            click(tick(form, "Menu"));
            // Must come before the key below: the tick enables the seconds field, and a disabled
            // field takes no keys. The key then raises 30 to 31.
            click(tick(form, "Hide Birthdays"));
            QTest::keyClick(test::field(form, "Hide birthdays after seconds"), Qt::Key_Up);
            // In none of the expected results, so a sound step that ran after the failure would
            // show.
            click(tick(form, "play a sound on birthdays"));
            // Emptied last, because in the first case this is the field that was just raised to 8.
            test::field(form, c.field)->clear();
            ok(form);
            result = form.result();
        });
        Settings expected = viewSettings();
        c.stored(expected);
        EXPECT_EQ(settings, expected);
        EXPECT_EQ(result, QDialog::Accepted);
        // Exactly one message: OK stops at the first failure and does not go on to report others.
        // The quotes are empty because the field is.
        EXPECT_EQ(recorder.texts(), QStringList{"'' is not a valid integer value"});
    }
}

TEST_F(ViewDialogTest, EnterPressesOkAndEscapeCancels) {
    open([](ViewSettingsDialog& form) {
        click(tick(form, "Menu"));
        // No button is clicked in this test; the key itself has to close the dialog.
        QTest::keyClick(test::field(form, "Days to look in the future"), Qt::Key_Return);
    });
    EXPECT_FALSE(settings.showMenuBar);
    open([](ViewSettingsDialog& form) {
        // The menu is off by now, so this click ticks the box; if Escape stored it, showMenuBar
        // would be true again.
        click(tick(form, "Menu"));
        QTest::keyClick(test::field(form, "Days to look in the future"), Qt::Key_Escape);
    });
    EXPECT_FALSE(settings.showMenuBar);
}

// Tab goes through the frames from the top left, skipping the disabled seconds field; the
// Desktop frame comes after Cancel, so that the keys from OK back to the others stay the same.
TEST_F(ViewDialogTest, TabGoesFromOkThroughTheControlsInOrder) {
    QStringList path;
    open([&](ViewSettingsDialog& form) {
        // 26 steps are one full round: the focus starts on OK, goes to Cancel first and is back on
        // OK at the end. A control added to the round needs one step more.
        for (int i = 0; i < 26; ++i) {
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
            path << test::knownAs(*form.focusWidget());
        }
        cancel(form);
    });
    EXPECT_EQ(path.join('|').toStdString(),
              // Tab moves from the hours to the minutes of the time, as in every time field;
              // without GNOME's service its tick is off the way.
              "Cancel|notify of birthdays|notify at|notify at|remind days before|start at "
              "log-in|Address books...|Menu|Date|Short Notation|Countdown|"
              "until the year 2000|other (dubbleclick)|Moon|Short Notation|Birthdays|Show age|"
              "Show Trayicon|Hide Birthdays|Start turning flag days before a birthday|"
              "Days to look in the future|Days to look in the past|play a sound on birthdays|"
              "select sound|test|OK");
}

// Sets the two ticks a test looks at; the other choices keep their defaults.
DesktopChoices choicesOf(bool notifications, bool startAtLogin) {
    DesktopChoices choices;
    choices.notifications = notifications;
    choices.startAtLogin = startAtLogin;
    return choices;
}

TEST_F(ViewDialogTest, TheDesktopFrameShowsItsChoicesAndOkAloneStoresThem) {
    // In each pair one tick is on and the other off, so exchanging the two choices anywhere would
    // fail.
    for (const DesktopChoices& shown : {choicesOf(true, false), choicesOf(false, true)}) {
        desktop = shown;
        open([&](ViewSettingsDialog& form) {
            EXPECT_EQ(tick(form, "notify of birthdays")->isChecked(), shown.notifications);
            EXPECT_EQ(tick(form, "start at log-in")->isChecked(), shown.startAtLogin);
            // Both are changed before Cancel, so that there is something Cancel could wrongly
            // store.
            click(tick(form, "notify of birthdays"));
            click(tick(form, "start at log-in"));
            cancel(form);
        });
        EXPECT_EQ(desktop.notifications, shown.notifications);
        EXPECT_EQ(desktop.startAtLogin, shown.startAtLogin);
        // Starts from the same choices again, since the cancelled opening stored nothing; the same
        // two clicks now count.
        open([](ViewSettingsDialog& form) {
            click(tick(form, "notify of birthdays"));
            click(tick(form, "start at log-in"));
            ok(form);
        });
        EXPECT_EQ(desktop.notifications, !shown.notifications);
        EXPECT_EQ(desktop.startAtLogin, !shown.startAtLogin);
    }
}

TEST_F(ViewDialogTest, TheNotifyTimeAndTheDaysBeforeAreStoredOnOk) {
    desktop.notifyTime = QTime(7, 45);
    desktop.daysBefore = {7, 1};
    open([](ViewSettingsDialog& form) {
        EXPECT_EQ(test::controlCalled<QTimeEdit>(form, "notify at")->time(), QTime(7, 45));
        EXPECT_EQ(test::field(form, "remind days before")->text(), "7, 1");
        test::controlCalled<QTimeEdit>(form, "notify at")->setTime(QTime(8, 30));
        // Blanks around the numbers are ignored, and the days are kept in the order typed, 14, 3,
        // 1, without sorting.
        test::field(form, "remind days before")->setText(" 14,3 , 1");
        ok(form);
    });
    EXPECT_EQ(desktop.notifyTime, QTime(8, 30));
    EXPECT_EQ(desktop.daysBefore, QList<int>({14, 3, 1}));
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ViewDialogTest, DaysBeforeThatAreNoDaysFromOneTo365AreRefused) {
    // 0 and 366 lie just outside the range. "7,,1" has an empty entry, "7 1" lacks the comma and
    // "1.5" is no whole number: one bad entry refuses the entire list.
    for (const char* text : {"0", "366", "-1", "x", "7,,1", "7 1", "1.5"}) {
        SCOPED_TRACE(text);
        desktop.daysBefore = {2};
        recorder.messages.clear();
        open([text](ViewSettingsDialog& form) {
            test::field(form, "remind days before")->setText(QString::fromLatin1(text));
            // Notifying is on by default, so this unticks it and gives OK a second change that it
            // must not store.
            click(tick(form, "notify of birthdays"));
            ok(form);
        });
        // The message quotes the text as it was typed, not just the entry that is wrong.
        EXPECT_EQ(recorder.texts(),
                  QStringList{QStringLiteral("'%1' is no list of days from 1 to 365").arg(text)});
        EXPECT_EQ(desktop.daysBefore, QList<int>{2});
        EXPECT_TRUE(desktop.notifications) << "nothing of the frame is stored";
    }
}

TEST_F(ViewDialogTest, TheNotifyChoicesFollowTheNotifyTick) {
    // On by default, so it is switched off here to see the opening disable both fields before the
    // click enables them.
    desktop.notifications = false;
    open([](ViewSettingsDialog& form) {
        EXPECT_FALSE(test::controlCalled<QTimeEdit>(form, "notify at")->isEnabled());
        EXPECT_FALSE(test::field(form, "remind days before")->isEnabled());
        click(tick(form, "notify of birthdays"));
        EXPECT_TRUE(test::controlCalled<QTimeEdit>(form, "notify at")->isEnabled());
        EXPECT_TRUE(test::field(form, "remind days before")->isEnabled());
        cancel(form);
    });
}

// A log-in entry holds UTF-8 only: in a folder named otherwise the tick is refused at once.
TEST_F(ViewDialogTest, StartAtLoginIsRefusedInAFolderWhoseNameIsNoUtf8) {
    // The first name ends in the two bytes that are é in UTF-8. The second ends in the lone byte
    // 0xE9, which in UTF-8 would need two more bytes after it.
    const struct {
        std::string name;
        bool refused;
    } cases[] = {{"caf\xc3\xa9", false}, {"caf\xe9", true}};
    for (const auto& [name, refused] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(::mkdir(name.c_str(), 0700), 0);
        // The dialog is opened from inside the folder, as the name of the current folder is what
        // decides.
        ASSERT_EQ(::chdir(name.c_str()), 0);
        recorder.messages.clear();
        // The first case ends with the tick stored; without the reset the click in the second
        // would take it off.
        desktop = {};
        open([](ViewSettingsDialog& form) {
            click(tick(form, "start at log-in"));
            ok(form);
        });
        // Leaves before the checks, so that the second folder is made beside the first and not
        // inside it.
        ASSERT_EQ(::chdir(".."), 0);
        EXPECT_EQ(desktop.startAtLogin, !refused);
        EXPECT_EQ(recorder.texts(),
                  refused ? QStringList{QString::fromLatin1(NotUtf8FolderText)} : QStringList{});
    }
}

TEST_F(ViewDialogTest, TheGnomeTickCanBeTakenWhereTheServiceIsAndAlwaysTakenOff) {
    struct Case {
        bool serviceThere;
        bool ticked;
        bool enabled;
    };
    // With the service there the box can be ticked. Without it, an empty box is disabled, but a
    // ticked one stays enabled so that the tick can be taken off.
    for (const Case& c :
         {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}}) {
        desktop.gnomeServiceThere = c.serviceThere;
        desktop.gnomeAddressBooks = c.ticked;
        open([&](ViewSettingsDialog& form) {
            QCheckBox* box = tick(form, "GNOME address books");
            EXPECT_EQ(box->isChecked(), c.ticked);
            EXPECT_EQ(box->isEnabled(), c.enabled);
            if (box->isEnabled()) {
                click(box);
            }
            ok(form);
        });
        // An enabled box was clicked once and a disabled one not at all, so the result is the old
        // tick, turned over if the box was enabled: true, false and false for the three cases.
        EXPECT_EQ(desktop.gnomeAddressBooks, c.enabled != c.ticked);
    }
}

// A settings field that fails on OK keeps the desktop choices too, as it keeps the later steps.
TEST_F(ViewDialogTest, AFailingOkKeepsTheDesktopChoices) {
    open([](ViewSettingsDialog& form) {
        test::field(form, "Start turning flag days before a birthday")->clear();
        click(tick(form, "notify of birthdays"));
        ok(form);
    });
    // On by default and unticked in the dialog; still true means that OK did not reach the desktop
    // choices.
    EXPECT_TRUE(desktop.notifications);
}

TEST_F(ViewDialogTest, ChoosingTheYear2000StoresItAtOnce) {
    open([](ViewSettingsDialog& form) {
        click(test::button(form, "until the year 2000"));
        cancel(form);
    });
    EXPECT_EQ(settings.countdownDate, "01-01-2000");
    EXPECT_EQ(settings.countdownTitle, "the year 2000");
    EXPECT_TRUE(settings.countdownDateOn);

    // The date is still 01-01-2000, so a title of its own shows whether the opening writes the
    // title again.
    settings.countdownTitle = "mine";
    open([](ViewSettingsDialog& form) {
        click(test::button(form, "until the year 2000"));
        click(test::button(form, "other (dubbleclick)"));
        cancel(form);
    });
    EXPECT_EQ(settings.countdownTitle, "the year 2000") << "opening selected it again";
    EXPECT_EQ(settings.countdownDate, "01-01-2000") << "a single click on other changes nothing";
}

TEST_F(ViewDialogTest, DoubleClickingOtherOpensTheCountdownDateWhileCountdownIsTicked) {
    settings.showCountdown = false;
    int countdownDialogs = 0;
    // Set up before the View dialog opens, because the countdown dialog is modal and would wait
    // for someone to close it.
    ModalHook countdown(QStringLiteral("fenra::CountdownDateDialog"), [&](QDialog& dialog) {
        ++countdownDialogs;
        test::field(dialog, "Title")->setText("Party");
        QTest::mouseClick(test::button(dialog, "Ok"), Qt::LeftButton);
    });
    open([&](ViewSettingsDialog& form) {
        QTest::mouseDClick(test::button(form, "other (dubbleclick)"), Qt::LeftButton);
        // Gives an unwanted countdown dialog time to appear; checked at once, the count of 0 would
        // prove little.
        QTest::qWait(50);
        EXPECT_EQ(countdownDialogs, 0) << "disabled";
        click(tick(form, "Countdown"));
        QTest::mouseDClick(test::button(form, "other (dubbleclick)"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return countdownDialogs == 1; }));
        EXPECT_TRUE(form.isVisible());
        // The release went to the countdown dialog: a button left down would take the next Esc.
        EXPECT_FALSE(test::button(form, "other (dubbleclick)")->isDown());
        cancel(form);
    });
    EXPECT_EQ(settings.countdownTitle, "Party") << "kept after Cancel";
    // The tick on Countdown waited for OK and was dropped by Cancel, while the title had been
    // stored by the countdown dialog's own Ok.
    EXPECT_FALSE(settings.showCountdown);
}

} // namespace
} // namespace fenra
