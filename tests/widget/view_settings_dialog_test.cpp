#include "gui/countdown_date_dialog.h"
#include "gui/view_settings_dialog.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/dialog_script.h"
#include "widgets/messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace fenra {
namespace {

using User = std::function<void(ViewSettingsDialog&)>;

Settings viewSettings() {
    Settings s;
    s.showMenuBar = true;
    s.showCountdown = true;
    s.showDate = true;
    s.showMoon = true;
    s.showBirthdays = true;
    s.showAge = true;
    s.countdownDate = "31-12-2005";
    s.countdownTitle = "New year";
    s.showTrayIcon = true;
    s.trayAfterSeconds = 30;
    s.flagDaysBefore = 3;
    s.lookForward = 7;
    s.lookBack = 2;
    s.soundFile = "/home/anna/sounds/bell.wav";
    return s;
}

class ViewDialogTest : public test::TempFolderTest {
protected:
    /// Opens the dialog on `settings` and lets `user` act in it and close it.
    void open(const User& user) {
        const int count = test::ScriptDialog<ViewSettingsDialog>(
            "fenra::ViewSettingsDialog", user, [this] { showViewDialog(settings, desktop); });
        EXPECT_EQ(count, 1);
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void cancel(ViewSettingsDialog& form) { click(form.CancelButton); }
    static void ok(ViewSettingsDialog& form) { click(form.OKButton); }

    Settings settings = viewSettings();
    DesktopChoices desktop;
    MessageRecorder recorder;
};

TEST_F(ViewDialogTest, OpensOnTheSettingsAndCancelStoresNothing) {
    settings.shortMoon = true;
    settings.hideToTrayAtStart = true;
    settings.playSound = true;
    const Settings before = settings;
    open([](ViewSettingsDialog& form) {
        EXPECT_EQ(form.windowTitle(), "View");
        EXPECT_EQ(form.AheadEdit->text(), "7");
        EXPECT_EQ(form.PastEdit->text(), "2");
        EXPECT_EQ(form.SecondsEdit->text(), "30");
        EXPECT_EQ(form.DaysEdit->text(), "3");
        for (QCheckBox* box :
             {form.Cmenu, form.CDate, form.CCounter, form.CMoon, form.CMoonShort, form.CBday,
              form.CAge, form.CInTrayBar, form.CHideBDays, form.CPlaySound}) {
            EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
        }
        EXPECT_FALSE(form.CDateShort->isChecked());
        EXPECT_EQ(form.soundlabel->text(), "bell.wav");
        EXPECT_TRUE(form.rother->isChecked()) << "31-12-2005 is no year 2000";
        EXPECT_FALSE(form.runtil2000->isChecked());
        EXPECT_TRUE(form.SecondsEdit->isEnabled());
        EXPECT_EQ(form.focusWidget(), form.OKButton);
        cancel(form);
    });
    EXPECT_EQ(settings, before);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ViewDialogTest, OpeningOnTheYear2000StoresItsTitleAndFlagAtOnce) {
    settings.countdownDate = "01-01-2000";
    settings.countdownTitle = "New year";
    settings.countdownDateOn = false;
    open([](ViewSettingsDialog& form) {
        EXPECT_TRUE(form.runtil2000->isChecked());
        cancel(form);
    });
    EXPECT_EQ(settings.countdownDate, "01-01-2000");
    EXPECT_EQ(settings.countdownTitle, "the year 2000");
    EXPECT_TRUE(settings.countdownDateOn);
}

TEST_F(ViewDialogTest, OpeningEnablesTheControlsThatDependOnOthers) {
    struct Case {
        const char* what;
        std::function<void(Settings&)> change;
        std::vector<const char*> disabled;
    };
    const std::vector<Case> cases = {
        {"all shown", [](Settings&) {}, {"SecondsEdit"}},
        {"hide birthdays in the tray", [](Settings& s) { s.hideToTrayAtStart = true; }, {}},
        {"no countdown",
         [](Settings& s) { s.showCountdown = false; },
         {"runtil2000", "rother", "SecondsEdit"}},
        {"no date",
         [](Settings& s) {
             s.showDate = false;
             s.shortDate = true;
         },
         {"CDateShort", "SecondsEdit"}},
        {"no moon", [](Settings& s) { s.showMoon = false; }, {"CMoonShort", "SecondsEdit"}},
        {"no tray icon",
         [](Settings& s) {
             s.showTrayIcon = false;
             s.hideToTrayAtStart = true;
         },
         {"CHideBDays", "SecondsEdit"}},
        {"no sound", [](Settings& s) { s.playSound = false; }, {"SecondsEdit"}},
    };
    const std::vector<const char*> dependent = {"CDateShort", "runtil2000", "rother",
                                                "CMoonShort", "CHideBDays", "SecondsEdit",
                                                "soundlabel", "testbut"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings = viewSettings();
        c.change(settings);
        open([&](ViewSettingsDialog& form) {
            for (const char* name : dependent) {
                const bool expected =
                    std::find_if(c.disabled.begin(), c.disabled.end(), [name](const char* d) {
                        return std::string_view(d) == name;
                    }) == c.disabled.end();
                EXPECT_EQ(form.findChild<QWidget*>(name)->isEnabled(), expected) << name;
            }
            cancel(form);
        });
    }
}

TEST_F(ViewDialogTest, TickBoxesEnableWhatDependsOnThem) {
    settings.playSound = false;
    open([](ViewSettingsDialog& form) {
        click(form.CPlaySound);
        click(form.CPlaySound);
        EXPECT_FALSE(form.testbut->isEnabled()) << "ticked and unticked";
        EXPECT_FALSE(form.soundlabel->isEnabled());

        click(form.CHideBDays);
        EXPECT_TRUE(form.SecondsEdit->isEnabled());
        click(form.CInTrayBar);
        EXPECT_FALSE(form.CHideBDays->isEnabled());
        EXPECT_TRUE(form.CHideBDays->isChecked()) << "disabling keeps the tick";
        EXPECT_FALSE(form.SecondsEdit->isEnabled());
        click(form.CInTrayBar);
        EXPECT_TRUE(form.SecondsEdit->isEnabled());

        click(form.CCounter);
        EXPECT_FALSE(form.runtil2000->isEnabled());
        EXPECT_FALSE(form.rother->isEnabled());
        click(form.CMoon);
        EXPECT_FALSE(form.CMoonShort->isEnabled());
        cancel(form);
    });
}

TEST_F(ViewDialogTest, OnlyNonNegativeWholeNumbersStayInTheSecondsField) {
    struct Case {
        const char* what;
        std::function<void(QLineEdit*)> act;
        QString shown;
    };
    const auto paste = [](const QString& text) {
        return [text](QLineEdit* field) {
            field->selectAll();
            field->insert(text);
        };
    };
    const std::vector<Case> cases = {
        {"a letter", [](QLineEdit* f) { test::Retype(f, "a"); }, "30"},
        {"emptied", [](QLineEdit* f) { f->clear(); }, "30"},
        {"-1", paste("-1"), "30"},
        {"45", paste("45"), "45"},
        {"007", paste("007"), "7"},
        {"$1F", paste("$1F"), "31"},
        {"4 then x", [](QLineEdit* f) { test::Retype(f, "4x"); }, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings = viewSettings();
        settings.hideToTrayAtStart = true;
        ViewSettingsDialog::LastSecondsValue = 99;
        open([&](ViewSettingsDialog& form) {
            c.act(form.SecondsEdit);
            EXPECT_EQ(form.SecondsEdit->text(), c.shown);
            ok(form);
        });
        EXPECT_EQ(settings.trayAfterSeconds, c.shown.toInt());
    }
}

// Each opening accepts the stored value first, even 0, whatever an earlier opening left.
TEST_F(ViewDialogTest, OpeningAcceptsTheStoredSeconds) {
    settings.trayAfterSeconds = 0;
    ViewSettingsDialog::LastSecondsValue = 99;
    open([](ViewSettingsDialog& form) {
        test::Retype(form.SecondsEdit, "x");
        EXPECT_EQ(form.SecondsEdit->text(), "0");
        cancel(form);
    });
    EXPECT_EQ(ViewSettingsDialog::LastSecondsValue, 0);
}

TEST_F(ViewDialogTest, OkStoresEveryControl) {
    open([](ViewSettingsDialog& form) {
        test::Retype(form.AheadEdit, "14");
        test::Retype(form.PastEdit, "-5");
        test::Retype(form.DaysEdit, "9");
        form.SecondsEdit->selectAll();
        form.SecondsEdit->insert("120");
        for (QCheckBox* box : {form.Cmenu, form.CDateShort, form.CCounter, form.CMoon, form.CBday,
                               form.CAge, form.CHideBDays, form.CInTrayBar, form.CPlaySound}) {
            click(box);
        }
        ok(form);
        EXPECT_EQ(form.result(), QDialog::Accepted);
    });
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
    expected.hideToTrayAtStart = true;
    expected.playSound = true;
    EXPECT_EQ(settings, expected);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ViewDialogTest, UntickingDateKeepsShortNotation) {
    open([](ViewSettingsDialog& form) {
        click(form.CDateShort);
        click(form.CDate);
        EXPECT_FALSE(form.CDateShort->isEnabled());
        EXPECT_TRUE(form.CDateShort->isChecked());
        ok(form);
    });
    EXPECT_FALSE(settings.showDate);
    EXPECT_TRUE(settings.shortDate);
}

// The conversion error ends OK at the failing step; the dialog still closes as OK.
TEST_F(ViewDialogTest, AFieldWithoutANumberStopsOkAtItsStep) {
    struct Case {
        const char* field;
        std::function<void(Settings&)> stored;
    };
    const std::vector<Case> cases = {
        {"AheadEdit", [](Settings&) {}},
        {"PastEdit", [](Settings& s) { s.lookForward = 8; }},
        {"DaysEdit",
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
        int result = -1;
        open([&](ViewSettingsDialog& form) {
            QTest::keyClick(form.AheadEdit, Qt::Key_Up);
            click(form.Cmenu);
            click(form.CHideBDays);
            QTest::keyClick(form.SecondsEdit, Qt::Key_Up);
            click(form.CPlaySound);
            form.findChild<QLineEdit*>(c.field)->clear();
            ok(form);
            result = form.result();
        });
        Settings expected = viewSettings();
        c.stored(expected);
        EXPECT_EQ(settings, expected);
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(recorder.texts(), QStringList{"'' is not a valid integer value"});
    }
}

TEST_F(ViewDialogTest, EnterPressesOkAndEscapeCancels) {
    open([](ViewSettingsDialog& form) {
        click(form.Cmenu);
        QTest::keyClick(form.AheadEdit, Qt::Key_Return);
    });
    EXPECT_FALSE(settings.showMenuBar);
    open([](ViewSettingsDialog& form) {
        click(form.Cmenu);
        QTest::keyClick(form.AheadEdit, Qt::Key_Escape);
    });
    EXPECT_FALSE(settings.showMenuBar);
}

// Tab goes through the frames from the top left, skipping the disabled seconds field; the
// Desktop frame comes after Cancel, so that the keys from OK back to the others stay the same.
TEST_F(ViewDialogTest, TabGoesFromOkThroughTheControlsInOrder) {
    QStringList path;
    open([&](ViewSettingsDialog& form) {
        for (int i = 0; i < 22; ++i) {
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
            path << form.focusWidget()->objectName();
        }
        cancel(form);
    });
    EXPECT_EQ(path.join(' ').toStdString(),
              "CancelButton CNotifications CStartAtLogin Cmenu CDate CDateShort CCounter "
              "runtil2000 rother CMoon CMoonShort CBday "
              "CAge CInTrayBar CHideBDays DaysEdit AheadEdit PastEdit CPlaySound selectbut testbut "
              "OKButton");
}

TEST_F(ViewDialogTest, TheDesktopFrameShowsItsChoicesAndOkAloneStoresThem) {
    for (const DesktopChoices& shown : {DesktopChoices{true, false}, DesktopChoices{false, true}}) {
        desktop = shown;
        open([&](ViewSettingsDialog& form) {
            EXPECT_EQ(form.CNotifications->isChecked(), shown.Notifications);
            EXPECT_EQ(form.CStartAtLogin->isChecked(), shown.StartAtLogin);
            click(form.CNotifications);
            click(form.CStartAtLogin);
            cancel(form);
        });
        EXPECT_EQ(desktop.Notifications, shown.Notifications);
        EXPECT_EQ(desktop.StartAtLogin, shown.StartAtLogin);
        open([](ViewSettingsDialog& form) {
            click(form.CNotifications);
            click(form.CStartAtLogin);
            ok(form);
        });
        EXPECT_EQ(desktop.Notifications, !shown.Notifications);
        EXPECT_EQ(desktop.StartAtLogin, !shown.StartAtLogin);
    }
}

// A settings field that fails on OK keeps the desktop choices too, as it keeps the later steps.
TEST_F(ViewDialogTest, AFailingOkKeepsTheDesktopChoices) {
    open([](ViewSettingsDialog& form) {
        form.DaysEdit->clear();
        click(form.CNotifications);
        ok(form);
    });
    EXPECT_TRUE(desktop.Notifications);
}

TEST_F(ViewDialogTest, ChoosingTheYear2000StoresItAtOnce) {
    open([](ViewSettingsDialog& form) {
        click(form.runtil2000);
        cancel(form);
    });
    EXPECT_EQ(settings.countdownDate, "01-01-2000");
    EXPECT_EQ(settings.countdownTitle, "the year 2000");
    EXPECT_TRUE(settings.countdownDateOn);

    settings.countdownTitle = "mine";
    open([](ViewSettingsDialog& form) {
        click(form.runtil2000);
        click(form.rother);
        cancel(form);
    });
    EXPECT_EQ(settings.countdownTitle, "the year 2000") << "opening selected it again";
    EXPECT_EQ(settings.countdownDate, "01-01-2000") << "a single click on other changes nothing";
}

TEST_F(ViewDialogTest, DoubleClickingOtherOpensTheCountdownDateWhileCountdownIsTicked) {
    settings.showCountdown = false;
    int countdownDialogs = 0;
    ModalHook countdown(QStringLiteral("fenra::CountdownDateDialog"), [&](QDialog& dialog) {
        ++countdownDialogs;
        auto& chooser = static_cast<CountdownDateDialog&>(dialog);
        chooser.TitleEdit->setText("Party");
        QTest::mouseClick(chooser.OkButton, Qt::LeftButton);
    });
    open([&](ViewSettingsDialog& form) {
        QTest::mouseDClick(form.rother, Qt::LeftButton);
        QTest::qWait(50);
        EXPECT_EQ(countdownDialogs, 0) << "disabled";
        click(form.CCounter);
        QTest::mouseDClick(form.rother, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return countdownDialogs == 1; }));
        EXPECT_TRUE(form.isVisible());
        // The release went to the countdown dialog: a button left down would take the next Esc.
        EXPECT_FALSE(form.rother->isDown());
        cancel(form);
    });
    EXPECT_EQ(settings.countdownTitle, "Party") << "kept after Cancel";
    EXPECT_FALSE(settings.showCountdown);
}

} // namespace
} // namespace fenra
