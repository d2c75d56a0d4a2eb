/*
 * Runs start-up with a birthday database and a settings file on disk and looks at what the
 * birthday sound does. The clock stands at 15 June 2000, so the day in the database line decides
 * whether there is a birthday today. Both files have to be written before the window starts up,
 * and each case gets a window of its own, while the message recorder is shared by the cases of a
 * test.
 */
#include "core/clock.h"
#include "data/settings_file.h"
#include "gui/birthday_sound.h"
#include "gui/main_window.h"
#include "tests/support/clocks.h"
#include "tests/support/database_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/dummy_audio.h"
#include "tests/widget/main_window_view.h"
#include "widgets/messages.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace fenra {
namespace {

// Thursday 15 June 2000.

class BirthdaySoundTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        setClockForTests(test::MidJune);
    }
    void TearDown() override {
        setClockForTests(std::nullopt);
        test::TempFolderTest::TearDown();
    }

    /// fenra.ini with the menu off, the sound on or off and the sound file.
    static void storeSettings(bool playSound, const std::string& soundFile) {
        // The places count from 0, so 12 is the thirteenth line. at() throws if the fixture is too
        // short, instead of writing past its end.
        auto lines = test::readCrLfLines(test::fixturePath("fenra_default.ini"));
        lines.at(12) = '0';
        lines.at(67) = playSound ? "yes" : "no";
        lines.at(68) = soundFile;
        std::string bytes;
        for (const std::string& line : lines) {
            bytes += line + "\r\n";
        }
        test::writeBytes(SettingsFile, bytes);
    }

    Settings settings;
    MessageRecorder boxes;
    test::DummyAudio audio;
};

TEST_F(BirthdaySoundTest, ABirthdayTodayPlaysTheSoundAtStartUp) {
    for (const char* name : {"birthday.wav", "birthday.mid"}) {
        SCOPED_TRACE(name);
        test::writeDatabaseWith({"June, 15:Bo (1980)"});
        storeSettings(true, test::fixturePath(name));
        MainWindow form(settings);
        form.startUp();
        EXPECT_TRUE(boxes.messages.empty());
        EXPECT_TRUE(form.findChild<BirthdaySound*>()->isPlaying())
            << "start-up does not wait for the sound";
    }
}

TEST_F(BirthdaySoundTest, NoSoundWithoutABirthdayTodayOrWithTheSoundOff) {
    // Each case takes away one of the two conditions and keeps the other.
    const struct {
        const char* what;
        std::string dayLine;
        bool playSound;
    } cases[] = {
        {"a birthday tomorrow", "June, 16:Bo (1980)", true},
        {"the sound off", "June, 15:Bo (1980)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::writeDatabaseWith({c.dayLine});
        storeSettings(c.playSound, test::fixturePath("birthday.wav"));
        MainWindow form(settings);
        form.startUp();
        EXPECT_TRUE(boxes.messages.empty());
        // Asks for more than silence: no sound may even be open.
        EXPECT_FALSE(form.findChild<BirthdaySound*>()->isOpen());
    }
}

// The error box comes, and start-up still applies the settings after it.
TEST_F(BirthdaySoundTest, ASoundThatCannotPlayIsReportedAndStartUpGoesOn) {
    // This file exists, so it fails on its contents and gives a different message from the missing
    // one.
    test::writeBytes("notes.wav", "not a sound");
    const struct {
        const char* what;
        std::string soundFile;
        std::string text;
    } cases[] = {
        {"a missing file", "gone.wav", "Couldn't open 'gone.wav'"},
        {"no file chosen", "", "Couldn't open ''"},
        {"not a sound", "notes.wav", "Unknown WAVE format"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder outlives the case, and the count of one below would otherwise include the
        // box before.
        boxes.messages.clear();
        test::writeDatabaseWith({"June, 15:Bo (1980)"});
        storeSettings(true, c.soundFile);
        MainWindow form(settings);
        form.startUp();
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].kind, MessageKind::Error);
        EXPECT_EQ(boxes.messages[0].text.toStdString(), c.text);
        EXPECT_FALSE(form.findChild<BirthdaySound*>()->isOpen());
        // The stored '0' turns the menu off, so a hidden File menu shows that start-up got to that
        // setting in spite of the error.
        EXPECT_FALSE(test::MainWindowView(form).mainMenu("&File")->menuAction()->isVisible())
            << "visibility applied";
    }
}

} // namespace
} // namespace fenra
