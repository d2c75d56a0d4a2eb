#include "core/clock.h"
#include "core/locale_names.h"
#include "data/settings_file.h"
#include "desktop/application.h"
#include "desktop/notification_area.h"
#include "gui/main_window.h"
#include "tests/support/clocks.h"
#include "tests/support/database_fixture.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/dummy_audio.h"
#include "widgets/messages.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace fenra {
namespace {

using test::EnglishNames;

// Thursday 15 June 2000, noon.

Settings shownSettings() {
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
    void SetUp() override {
        test::TempFolderTest::SetUp();
        setClockForTests(test::MidJune);
        setLocaleNamesForTests(EnglishNames);
        test::WriteDatabaseWith({"June, 15:Bo (1980)", "June, 17:Di (1970)"});
    }
    void TearDown() override {
        Application().OnMinimize = nullptr;
        setClockForTests(std::nullopt);
        setLocaleNamesForTests(std::nullopt);
        test::TempFolderTest::TearDown();
    }

    /// showMenuBar as fenra.ini holds it.
    static std::string storedShowMenu() { return test::ReadCrLfLines(SettingsFile).at(12); }

    Settings settings = shownSettings();
    MessageRecorder boxes;
    NotificationAreaForTests area{true};
    test::DummyAudio audio;
};

TEST_F(MainWindowCommandsTest, TabAndDoubleClicksToggleTheMenuAndSaveIt) {
    MainWindow form(settings);
    form.scanBirthdays();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.EscapeArmed = false;
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Tab", [&] { QTest::keyClick(&form, Qt::Key_Tab); }},
        {"a line", [&] { QTest::mouseDClick(form.DatumLbl, Qt::LeftButton); }},
        {"a list", [&] { QTest::mouseDClick(form.FenraLst2->viewport(), Qt::LeftButton); }},
        {"the window", [&] { QTest::mouseDClick(form.centralWidget(), Qt::LeftButton); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        const bool before = settings.showMenuBar;
        const int height = form.height();
        way();
        EXPECT_EQ(settings.showMenuBar, !before) << "once";
        EXPECT_EQ(form.File1->menuAction()->isVisible(), settings.showMenuBar);
        EXPECT_NE(form.height(), height) << "the window fits the menu bar";
        EXPECT_EQ(storedShowMenu(), settings.showMenuBar ? "1" : "0");
    }
    EXPECT_TRUE(form.isVisible()) << "Tab never goes to the tray";
}

TEST_F(MainWindowCommandsTest, EditBirthdaysShowsTheNewDatabase) {
    MainWindow form(settings);
    form.scanBirthdays();
    ASSERT_EQ(form.FenraLst2->count(), 1);
    form.Dialogs.EditBirthdays = [] {
        test::WriteDatabaseWith({"June, 15:Bo (1980),Cy (1990)", "June, 17:Di (1970)"});
    };
    form.EditBirthdays1->trigger();
    EXPECT_EQ(form.FenraLst2->count(), 2);
    EXPECT_EQ(form.FenraLst3->count(), 1);
}

TEST_F(MainWindowCommandsTest, ViewSettingsStopTheSoundAndShowAndSaveTheNewSettings) {
    settings.soundFile = test::FixturePath("birthday.wav");
    MainWindow form(settings);
    form.scanBirthdays();
    form.Player.setFileName(QString::fromStdString(settings.soundFile));
    form.Player.open();
    form.Player.play();
    form.SoundOpen = true;
    bool soundClosedBeforeDialog = false;
    form.Dialogs.View = [&] {
        soundClosedBeforeDialog = !form.Player.isOpen();
        settings.showBirthdays = false;
        settings.lookForward = 1;
    };
    form.View2->trigger();
    EXPECT_TRUE(soundClosedBeforeDialog);
    EXPECT_FALSE(form.SoundOpen);
    EXPECT_EQ(form.FenraLst3->count(), 0) << "rescanned with one day ahead";
    EXPECT_EQ(form.FenraLst2->count(), 1);
    EXPECT_TRUE(form.FenraLst2->isHidden());
    EXPECT_EQ(test::ReadCrLfLines(SettingsFile).size(), 69u);
}

TEST_F(MainWindowCommandsTest, FontSettingsApplyFitAndSave) {
    MainWindow form(settings);
    form.scanBirthdays();
    const int width = form.width();
    form.Dialogs.Fonts = [&] { settings.fontSizes.fill(14); };
    form.Color2->trigger();
    EXPECT_EQ(form.FenraLst2->font().pointSize(), 14);
    EXPECT_GT(form.width(), width);
    EXPECT_EQ(test::ReadCrLfLines(SettingsFile).size(), 69u);
}

TEST_F(MainWindowCommandsTest, AfterAStopOnlyTheCountdownDateStartsTheFlag) {
    MainWindow form(settings);
    form.scanBirthdays();
    ASSERT_TRUE(form.Timer1->isActive());
    form.Stopturning1->trigger();
    form.Dialogs.EditBirthdays = [] {};
    form.EditBirthdays1->trigger();
    EXPECT_FALSE(form.Timer1->isActive()) << "a near birthday after a stop";

    settings.countdownDate = "15-06-2000";
    settings.countdownDateOn = true;
    form.EditBirthdays1->trigger();
    EXPECT_TRUE(form.Timer1->isActive()) << "the countdown date today";
    EXPECT_TRUE(form.Stopturning1->isEnabled());
}

TEST_F(MainWindowCommandsTest, TheDisplayMovesToANewDayWithinAMinute) {
    MainWindow form(settings);
    form.scanBirthdays();
    ASSERT_EQ(form.DatumLbl->text(), "Today is Thursday, 15 June 2000");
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setClockForTests(c.now);
        form.timer3Timer();
        EXPECT_EQ(form.DatumLbl->text(), c.dateLine);
    }
    EXPECT_EQ(form.FenraLst1->count(), 1) << "the 15th is now past";
    EXPECT_EQ(form.Timer3->interval(), 60000);
    EXPECT_TRUE(form.Timer3->isActive());
}

TEST_F(MainWindowCommandsTest, TheMidnightMinuteRefreshesAlsoOnTheSameDay) {
    MainWindow form(settings);
    setClockForTests(LocalDateTime{2000, 6, 15, 0, 0, 5, 4});
    form.scanBirthdays();
    form.FenraLst1->addItem(QStringLiteral("stale"));
    setClockForTests(LocalDateTime{2000, 6, 15, 0, 0, 55, 4});
    form.timer3Timer();
    EXPECT_EQ(form.FenraLst1->count(), 0);
    form.FenraLst1->addItem(QStringLiteral("stale"));
    setClockForTests(LocalDateTime{2000, 6, 15, 0, 1, 55, 4});
    form.timer3Timer();
    EXPECT_EQ(form.FenraLst1->count(), 1) << "nothing to do after that minute";
}

} // namespace
} // namespace fenra
