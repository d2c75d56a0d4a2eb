/*
 * Follows the settings from fenra.ini into the Settings object and the main window, and back into
 * the file on saving. Most tests store a variant of the default file first, then construct a
 * MainWindow and call startUp(), which reads the file, places the window and decides whether it
 * goes to the tray. The window works on the fixture's Settings object, so the tests can check
 * values there after the start or change them before a save. Messages shown on the way end up in
 * the recorder.
 */
#include "core/errors.h"
#include "core/file_system.h"
#include "core/text_writer.h"
#include "data/settings_file.h"
#include "desktop/notification_area.h"
#include "desktop/task_bar_entry.h"
#include "desktop/tray_icon.h"
#include "gui/main_window.h"
#include "gui/tray_mode.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/main_window_view.h"
#include "widgets/guard.h"
#include "widgets/messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

class SettingsStorageTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        writeDefaultDatabaseIfMissing();
    }
    static void writeDefaultDatabaseIfMissing() { test::writeBytes("fenra.fdb", "\r\n"); }

    /// A stored fenra.ini: the defaults of the fixture with some lines changed.
    static void storeSettings(std::initializer_list<std::pair<int, const char*>> changes) {
        auto lines = test::readCrLfLines(test::fixturePath("fenra_default.ini"));
        for (const auto& [number, text] : changes) {
            lines.at(number - 1) = text;
        }
        std::string bytes;
        for (const std::string& line : lines) {
            bytes += line + "\r\n";
        }
        test::writeBytes(SettingsFile, bytes);
    }

    static const TrayMode& trayModeOf(const MainWindow& form) {
        // The pointer is dereferenced unchecked, so the form must already own its TrayMode as a
        // child object.
        return *form.findChild<TrayMode*>();
    }

    Settings settings;
    MessageRecorder recorder;
};

// Lines of the layout: 7 to 10 the window, 28 to 31 tray, hide, seconds and flag days.
TEST_F(SettingsStorageTest, AStoredFileReadsIntoTheSettingsAndPlacesTheWindow) {
    storeSettings({{7, "120"}, {8, "90"}, {9, "500"}, {10, "210"}, {13, "0"}, {62, "21"}});
    MainWindow form(settings);
    form.startUp();
    EXPECT_EQ(form.pos(), QPoint(120, 90));
    // A window never framed gives the file back the place and size it held.
    form.saveSettings();
    const auto lines = test::readCrLfLines(SettingsFile);
    EXPECT_THAT(std::vector(lines.begin() + 6, lines.begin() + 10),
                ElementsAre("120", "90", "500", "210"));
    EXPECT_FALSE(settings.showMenuBar);
    EXPECT_EQ(settings.lookForward, 21);
    EXPECT_EQ(settings.countdownTitle, "the year 2000");
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_FALSE(trayModeOf(form).hideIsPending());
    EXPECT_FALSE(form.startsInTray());
}

TEST_F(SettingsStorageTest, HidingAfterSomeSecondsWaitsThatLong) {
    // The timer is armed only with the tray icon switched on and a positive delay. 5 seconds
    // become 5000 ms, while 3000000 seconds would be 3000000000 ms, more than an int can hold, so
    // the delay stops at 2147483647.
    const struct {
        const char* inTrayBar;
        const char* seconds;
        bool armed;
        int milliseconds;
    } cases[] = {
        {"1", "5", true, 5000}, {"1", "999", true, 999000},         {"0", "5", false, 0},
        {"1", "-3", false, 0},  {"1", "3000000", true, 2147483647},
    };
    for (const auto& [inTrayBar, seconds, armed, milliseconds] : cases) {
        SCOPED_TRACE(testing::Message() << inTrayBar << " " << seconds);
        storeSettings({{28, inTrayBar}, {29, "1"}, {30, seconds}});
        MainWindow form(settings);
        form.startUp();
        const test::MainWindowView view(form);
        EXPECT_EQ(trayModeOf(form).hideIsPending(), armed);
        if (armed) {
            EXPECT_EQ(trayModeOf(form).hideDelay(), milliseconds);
        }
        EXPECT_FALSE(form.startsInTray());
        // Only the visibility of start-up shows the icon, right after the first frame, and only
        // for showTrayIcon.
        EXPECT_FALSE(view.trayIcon()->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(view.trayIcon()->isVisible(), std::string(inTrayBar) == "1");
        EXPECT_TRUE(view.trayItem("Remove from Traybar")->isEnabled());
    }
}

TEST_F(SettingsStorageTest, HidingAtOnceSendsTheWindowToTheTrayBeforeItIsShown) {
    // With a delay of 0 there is no timer to wait for: the window has to be hidden and the icon
    // visible as soon as startUp() returns.
    storeSettings({{28, "1"}, {29, "1"}, {30, "0"}});
    NotificationAreaForTests area(true);
    MainWindow form(settings);
    form.startUp();
    const test::MainWindowView view(form);
    EXPECT_TRUE(form.startsInTray());
    EXPECT_TRUE(form.isHidden());
    EXPECT_TRUE(view.trayIcon()->isVisible());
    EXPECT_FALSE(view.trayItem("Remove from Traybar")->isEnabled());
    EXPECT_FALSE(trayModeOf(form).hideIsPending());
    EXPECT_TRUE(settings.showTrayIcon);
}

// Hidden without a tray icon, the window could never be reached.
TEST_F(SettingsStorageTest, HidingAtOnceWithoutANotificationAreaStartsMinimised) {
    storeSettings({{28, "1"}, {29, "1"}, {30, "0"}});
    // The same three lines as in the test before, but with no notification area. The window is
    // minimised and keeps its task bar entry, which leaves the user a way to bring it back.
    NotificationAreaForTests area(false);
    MainWindow form(settings);
    form.startUp();
    EXPECT_FALSE(form.startsInTray());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(form.findChild<TaskBarEntry*>()->isEntryHidden());
    EXPECT_FALSE(trayModeOf(form).hideIsPending());
}

TEST_F(SettingsStorageTest, IllegalSizesAreCorrectedWithOneMessage) {
    storeSettings({{46, "7"}, {47, "9"}, {48, "11"}, {49, "13"}, {50, "20"}});
    MainWindow form(settings);
    form.startUp();
    EXPECT_THAT(recorder.texts(), ElementsAre("The inifile containted an illegal sizefor "
                                              "certain items. This error is corrected"));
    EXPECT_EQ(recorder.messages[0].kind, MessageKind::Plain);
    EXPECT_THAT(settings.fontSizes, ElementsAre(8, 10, 12, 14, 14, 10, 0));
    EXPECT_EQ(test::readCrLfLines(SettingsFile)[45], "7") << "the file waits for the next save";
}

// A damaged file costs only the values it lost: they keep the first start's values, the error
// shows once, the birthdays are scanned, and the next save writes a whole, sensible file.
TEST_F(SettingsStorageTest, AnInvalidNumberKeepsTheDefaultsOfWhatFollowsAndTheStartGoesOn) {
    storeSettings({{7, "60"}, {8, "70"}, {13, "0"}, {62, "nine"}});
    MainWindow form(settings);
    EXPECT_TRUE(runGuarded([&] { form.startUp(); }));
    EXPECT_THAT(recorder.texts(), ElementsAre("Invalid numeric input"));
    EXPECT_EQ(recorder.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(form.pos(), QPoint(60, 70));
    EXPECT_FALSE(settings.showMenuBar) << "a value that was read stays as read";
    EXPECT_EQ(settings.fontColors[4], 255);
    EXPECT_EQ(settings.lookForward, 9);
    EXPECT_EQ(settings.lookBack, 1);
    EXPECT_FALSE(test::MainWindowView(form).dateLine()->text().isEmpty()) << "the scan ran";
    form.saveSettings();
    const auto lines = test::readCrLfLines(SettingsFile);
    // The count is asserted before the indexing, because a shorter file would make lines[64] read
    // past the end of the vector.
    ASSERT_EQ(lines.size(), 69u);
    EXPECT_EQ(lines[61], "9");
    EXPECT_EQ(lines[64], "1");
}

TEST_F(SettingsStorageTest, AFirstStartWritesTheDefaultsAndPlacesTheWindow) {
    MainWindow form(settings);
    form.startUp();
    // No settings file was stored beforehand, so startUp() creates it, and the result has to equal
    // the fixture byte for byte. A change to any default therefore needs a change to the fixture
    // too.
    EXPECT_EQ(test::readBytes(SettingsFile),
              test::readBytes(test::fixturePath("fenra_default.ini")));
    EXPECT_EQ(form.pos(), QPoint(284, 247));
    EXPECT_TRUE(settings.showMenuBar);
    EXPECT_FALSE(settings.playSound);
    EXPECT_THAT(settings.fontSizes, ElementsAre(10, 10, 10, 10, 10, 10, 0));
    EXPECT_EQ(settings.fontNames[5], "Courier New");
    EXPECT_FALSE(form.startsInTray());
}

TEST_F(SettingsStorageTest, ClosingSavesTheSettingsAndTheWindowsPlace) {
    MainWindow form(settings);
    form.startUp();
    // The window has to be shown before it is measured, since the frame that makes it wider than
    // form.width() is there only then.
    form.show();
    form.move(40, 50);
    const QSize outer = form.frameGeometry().size();
    ASSERT_GT(outer.width(), form.width()) << "the file holds the size with the frame";
    settings.countdownTitle = "my party";
    form.close();
    const auto lines = test::readCrLfLines(SettingsFile);
    ASSERT_EQ(lines.size(), 69u);
    EXPECT_THAT(
        std::vector(lines.begin() + 6, lines.begin() + 10),
        ElementsAre("40", "50", std::to_string(outer.width()), std::to_string(outer.height())));
    EXPECT_EQ(lines[24], "my party");

    // A second window starts from the file that close() has just written, which checks the round
    // trip. Its height is compared with the frame included, as it was saved.
    MainWindow again(settings);
    again.startUp();
    again.show();
    // The width is the layout's again, fitted to the lines.
    EXPECT_EQ(again.frameGeometry().topLeft(), QPoint(40, 50)) << "placed frame and all";
    EXPECT_EQ(again.frameGeometry().height(), outer.height());
}

TEST_F(SettingsStorageTest, AFailedSaveOnClosingKeepsThePreviousFileAndStillCloses) {
    MainWindow form(settings);
    form.startUp();
    // Read after startUp(), which has written the defaults. The move that follows gives the window
    // a new place to save, so a file overwritten in spite of the failure would differ from this
    // copy.
    const std::string previous = test::readBytes(SettingsFile);
    form.show();
    form.move(10, 10);
    TextWriter::setWriteLimitForTests(50);
    form.close();
    // The limit is set through a static function and is not tied to this window, so it is lifted
    // before the checks and cannot affect later writes.
    TextWriter::setWriteLimitForTests(-1);
    EXPECT_THAT(recorder.texts(), ElementsAre("Disk full"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(test::readBytes(SettingsFile), previous);
    EXPECT_THAT(test::scratchFilesOf(SettingsScratchFile), ::testing::IsEmpty());
}

} // namespace
} // namespace fenra
