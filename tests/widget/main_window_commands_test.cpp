/*
 * Runs the main window's commands and its day change on a fixed 15 June 2000 and checks both the
 * display and the saved settings file. A ModalHook takes the user's place in each dialog: it
 * changes the database or the settings while the dialog is open and then closes it, after which
 * the window must show and save the result. The window works on the fixture's Settings object
 * itself, so changes by a test and changes by a command meet in the same place. The day change is
 * driven by moving the test clock and calling the watch directly.
 */
#include "core/clock.h"
#include "core/locale_names.h"
#include "data/settings_file.h"
#include "desktop/notification_area.h"
#include "gui/birthday_sound.h"
#include "gui/day_change_watch.h"
#include "gui/flag_animation.h"
#include "gui/main_window.h"
#include "tests/support/clocks.h"
#include "tests/support/database_fixture.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/dummy_audio.h"
#include "tests/widget/main_window_view.h"
#include "widgets/messages.h"
#include "widgets/modal.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace fenra {
namespace {

using test::EnglishNames;

// Thursday 15 June 2000, noon.

Settings shownSettings() {
    // With these values the fixture's birthday on 17 June, two days ahead, is inside both the nine
    // days of looking forward and the three days that start the flag.
    Settings settings;
    settings.showMenuBar = true;
    settings.showDate = true;
    settings.showBirthdays = true;
    settings.countdownDate = "01-01-2000";
    settings.countdownTitle = "the year 2000";
    settings.lookForward = 9;
    settings.lookBack = 1;
    settings.flagDaysBefore = 3;
    settings.fontNames.fill("Courier New");
    settings.fontSizes.fill(10);
    return settings;
}

class MainWindowCommandsTest : public test::TempFolderTest {
protected:
    // The clock and the names are fixed before a test creates its window, so the first scan
    // already sees 15 June 2000 and English day and month names.
    void SetUp() override {
        test::TempFolderTest::SetUp();
        setClockForTests(test::MidJune);
        setLocaleNamesForTests(EnglishNames);
        test::writeDatabaseWith({"June, 15:Bo (1980)", "June, 17:Di (1970)"});
    }
    // The fixed clock and names outlive the fixture object unless they are taken back here, and
    // later tests in the same program would still run on 15 June 2000.
    void TearDown() override {
        setClockForTests(std::nullopt);
        setLocaleNamesForTests(std::nullopt);
        test::TempFolderTest::TearDown();
    }

    /// showMenuBar as fenra.ini holds it.
    static std::string storedShowMenu() { return test::readCrLfLines(SettingsFile).at(12); }

    /// The window after a scan with the fixture's settings.
    void scanned(MainWindow& form) { test::MainWindowView(form).rescan(); }
    // Calls the check directly, so a test can jump over hours or days without waiting. The window
    // must own a DayChangeWatch, as the result of findChild is not tested.
    void checkDay(MainWindow& form) { form.findChild<DayChangeWatch*>()->check(); }

    // The window refers to this object: a toggled menu shows up here, and a field changed here
    // counts from the next scan.
    Settings settings = shownSettings();
    MessageRecorder boxes;
    NotificationAreaForTests area{true};
    test::DummyAudio audio;
};

TEST_F(MainWindowCommandsTest, TabAndDoubleClicksToggleTheMenuAndSaveIt) {
    MainWindow form(settings);
    const test::MainWindowView view(form);
    view.rescan();
    form.show();
    form.activateWindow();
    // Key clicks such as Tab need an active window, so the test stops here if the window does not
    // become one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Each way starts from the state the one before it left, so the menu bar goes from shown to
    // hidden, shown, hidden and back to shown.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Tab", [&] { QTest::keyClick(&form, Qt::Key_Tab); }},
        {"a line", [&] { QTest::mouseDClick(view.dateLine(), Qt::LeftButton); }},
        {"a list", [&] { QTest::mouseDClick(view.todayList()->viewport(), Qt::LeftButton); }},
        {"the window", [&] { QTest::mouseDClick(form.centralWidget(), Qt::LeftButton); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        const bool before = settings.showMenuBar;
        // Taken before the click, because a menu bar that came or went without a new window height
        // would cut the lists or leave a gap.
        const int height = form.height();
        way();
        EXPECT_EQ(settings.showMenuBar, !before) << "once";
        EXPECT_EQ(view.mainMenu("&File")->menuAction()->isVisible(), settings.showMenuBar);
        EXPECT_NE(form.height(), height) << "the window fits the menu bar";
        EXPECT_EQ(storedShowMenu(), settings.showMenuBar ? "1" : "0");
    }
    EXPECT_TRUE(form.isVisible()) << "Tab never goes to the tray";
}

TEST_F(MainWindowCommandsTest, EditBirthdaysShowsTheNewDatabase) {
    MainWindow form(settings);
    const test::MainWindowView view(form);
    view.rescan();
    ASSERT_EQ(view.todayList()->count(), 1);
    ModalHook hook(QStringLiteral("fenra::EditBirthdaysDialog"), [](QDialog& dialog) {
        // The database changes while the dialog is open, and the dialog is then rejected. The
        // window therefore has to scan again after the dialog closes, whatever its result.
        test::writeDatabaseWith({"June, 15:Bo (1980),Cy (1990)", "June, 17:Di (1970)"});
        dialog.reject();
    });
    view.mainItem("&Options", "&Edit Birthdays")->trigger();
    // Cy joins Bo on 15 June, so today's list grows from one to two while Di stays alone in the
    // coming list.
    EXPECT_EQ(view.todayList()->count(), 2);
    EXPECT_EQ(view.comingList()->count(), 1);
}

TEST_F(MainWindowCommandsTest, ViewSettingsStopTheSoundAndShowAndSaveTheNewSettings) {
    auto stored = test::readCrLfLines(test::fixturePath("fenra_default.ini"));
    stored.at(67) = "yes";
    stored.at(68) = test::fixturePath("birthday.wav");
    std::string bytes;
    for (const std::string& line : stored) {
        bytes += line + "\r\n";
    }
    // The sound is chosen through the stored file, which must be complete before startUp() opens
    // the sound.
    test::writeBytes(SettingsFile, bytes);
    MainWindow form(settings);
    const test::MainWindowView view(form);
    form.startUp();
    const auto* sound = form.findChild<BirthdaySound*>();
    ASSERT_TRUE(sound->isOpen()) << boxes.texts().join("|").toStdString();
    bool soundClosedBeforeDialog = false;
    ModalHook hook(QStringLiteral("fenra::ViewSettingsDialog"), [&](QDialog& dialog) {
        // The state is read inside the dialog, since a check after trigger() could not tell
        // whether the sound stopped before the dialog opened or later.
        soundClosedBeforeDialog = !sound->isOpen();
        settings.showBirthdays = false;
        settings.lookForward = 1;
        dialog.reject();
    });
    view.mainItem("&Options", "&View settings")->trigger();
    EXPECT_TRUE(soundClosedBeforeDialog);
    EXPECT_EQ(view.comingList()->count(), 0) << "rescanned with one day ahead";
    // Hiding the birthdays does not stop the scan from filling the lists: Bo is still counted
    // today, only the list is not shown.
    EXPECT_EQ(view.todayList()->count(), 1);
    EXPECT_TRUE(view.todayList()->isHidden());
    const auto lines = test::readCrLfLines(SettingsFile);
    ASSERT_EQ(lines.size(), 69u);
    EXPECT_EQ(lines[61], "1") << "saved";
}

TEST_F(MainWindowCommandsTest, FontSettingsApplyFitAndSave) {
    MainWindow form(settings);
    const test::MainWindowView view(form);
    view.rescan();
    // Going from 10 to 14 points makes the lines wider, so a window that was not fitted again
    // would keep this width.
    const int width = form.width();
    ModalHook hook(QStringLiteral("fenra::FontSettingsDialog"), [&](QDialog& dialog) {
        settings.fontSizes.fill(14);
        dialog.reject();
    });
    view.mainItem("&Options", "&Font settings")->trigger();
    EXPECT_EQ(view.todayList()->font().pointSize(), 14);
    EXPECT_GT(form.width(), width);
    EXPECT_EQ(test::readCrLfLines(SettingsFile).size(), 69u);
}

TEST_F(MainWindowCommandsTest, AfterAStopOnlyTheCountdownDateStartsTheFlag) {
    MainWindow form(settings);
    const test::MainWindowView view(form);
    view.rescan();
    const auto* flag = form.findChild<FlagAnimation*>();
    ASSERT_TRUE(flag->isTurning());
    // A stop by the user lasts beyond the next scan, although Bo's birthday is today and Di's is
    // within the three flag days.
    view.trayItem("Stop turning")->trigger();
    view.rescan();
    EXPECT_FALSE(flag->isTurning()) << "a near birthday after a stop";

    // The date is written day first, so this is the test clock's own day. It overrides the earlier
    // stop and makes the stop command available again.
    settings.countdownDate = "15-06-2000";
    settings.countdownDateOn = true;
    view.rescan();
    EXPECT_TRUE(flag->isTurning()) << "the countdown date today";
    EXPECT_TRUE(view.trayItem("Stop turning")->isEnabled());
}

TEST_F(MainWindowCommandsTest, TheDisplayMovesToANewDay) {
    MainWindow form(settings);
    const test::MainWindowView view(form);
    view.rescan();
    ASSERT_EQ(view.dateLine()->text(), "Today is Thursday, 15 June 2000");
    struct Case {
        const char* what;
        LocalDateTime now;
        const char* dateLine;
    };
    const Case cases[] = {
        {"later the same day", {2000, 6, 15, 23, 59, 30, 4}, "Today is Thursday, 15 June 2000"},
        {"the minute after midnight", {2000, 6, 16, 0, 0, 40, 5}, "Today is Friday, 16 June 2000"},
        {"woken up the next morning",
         {2000, 6, 17, 8, 12, 5, 6},
         "Today is Saturday, 17 June 2000"},
        {"the clock set back a day", {2000, 6, 16, 9, 0, 0, 5}, "Today is Friday, 16 June 2000"},
    };
    // The cases build on each other, each starting from the day the one before it showed. The last
    // goes from the 17th back to the 16th, so any different date has to refresh the display, not
    // just a later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setClockForTests(c.now);
        checkDay(form);
        EXPECT_EQ(view.dateLine()->text(), c.dateLine);
    }
    // The clock ended on 16 June and the look back is one day, so Bo's birthday on the 15th has
    // moved to the past list.
    EXPECT_EQ(view.pastList()->count(), 1) << "the 15th is now past";
}

TEST_F(MainWindowCommandsTest, TheMidnightMinuteRefreshesAlsoOnTheSameDay) {
    MainWindow form(settings);
    const test::MainWindowView view(form);
    setClockForTests(LocalDateTime{2000, 6, 15, 0, 0, 5, 4});
    view.rescan();
    // A line put in by hand reveals whether a scan ran. No birthday falls on 14 June, so a scan
    // empties this list, and without one the line stays.
    view.pastList()->setLines({QStringLiteral("stale")});
    // The date and even the minute are those of the last scan, yet a check within 00:00 still
    // refreshes.
    setClockForTests(LocalDateTime{2000, 6, 15, 0, 0, 55, 4});
    checkDay(form);
    EXPECT_EQ(view.pastList()->count(), 0);
    view.pastList()->setLines({QStringLiteral("stale")});
    setClockForTests(LocalDateTime{2000, 6, 15, 0, 1, 55, 4});
    checkDay(form);
    EXPECT_EQ(view.pastList()->count(), 1) << "nothing to do after that minute";
}

} // namespace
} // namespace fenra
