/*
 * Runs the turning flag on a tray icon against a fake watcher on a private bus, and tells which
 * frame is visible by comparing pictures with the icon resources. The first fixture tests the
 * animation alone, stepped by hand or left to turn by itself; the second starts the main window on
 * a birthday and stops the flag as a user would. Two stops are told apart: stop() ends the turning
 * but leaves the flag allowed, while the user's stop also takes that permission away.
 */
#include "core/clock.h"
#include "core/locale_names.h"
#include "desktop/icon_resource.h"
#include "desktop/tray_host.h"
#include "desktop/tray_icon.h"
#include "gui/flag_animation.h"
#include "gui/main_window.h"
#include "tests/support/clocks.h"
#include "tests/support/database_fixture.h"
#include "tests/support/english_names.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/fake_tray_host.h"
#include "tests/widget/main_window_view.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace fenra {
namespace {

// QIcon has no equality operator, so icons are compared as images. One size and one pixel format
// for both sides keep equal pictures from differing by format alone.
QImage pictureOf(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

/// The frame number the icon shows, 0 when it is none of the ten.
int shownFrame(const TrayIcon& icon) {
    const QImage shown = pictureOf(icon.icon());
    for (int number = 1; number <= 10; ++number) {
        if (shown == pictureOf(loadIconResource(QStringLiteral("ICON_%1").arg(number)))) {
            return number;
        }
    }
    return 0;
}

class FlagAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { icon.setIcon(loadIconResource(QStringLiteral("ICON_1"))); }

    void expectStoppedForGood() {
        EXPECT_FALSE(flag.isTurning());
        EXPECT_FALSE(flag.stopAction()->isEnabled());
        EXPECT_FALSE(flag.isAllowed());
    }

    // qWaitFor runs the event loop, so the flag can turn during the wait. It returns as soon as
    // the picture differs; false means that the whole time passed without a change.
    bool pictureChangesWithin(int milliseconds) {
        const int before = shownFrame(icon);
        return QTest::qWaitFor([&] { return shownFrame(icon) != before; }, milliseconds);
    }

    // A desktop whose tray shows the icon once it is made visible.
    test::PrivateBus bus;
    // The order of the members matters: each is built from ones above it, and destruction runs in
    // reverse, so the flag goes before its icon and the bus goes last.
    QDBusConnection program = bus.connect(QStringLiteral("fenra-test-flag"));
    test::FakeStatusNotifierWatcher watcher{bus, true};
    TrayHostWatch hosts{program};
    TrayIcon icon{hosts};
    FlagAnimation flag{icon, nullptr};
};

TEST_F(FlagAnimationTest, FramesStartAtTwoWrapAfterTenAndResumeWhereTheyStopped) {
    std::vector<int> frames;
    // The icon starts at ICON_1, so nine ticks show 2 to 10, the tenth wraps to 1 and the eleventh
    // shows 2. Neither start() nor a visible icon is needed to step by hand.
    for (int tick = 0; tick < 11; ++tick) {
        flag.showNextFrame();
        frames.push_back(shownFrame(icon));
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
    flag.stopAction()->trigger();
    EXPECT_EQ(shownFrame(icon), 2) << "a stopped flag keeps its last picture";
    flag.showNextFrame();
    EXPECT_EQ(shownFrame(icon), 3);
}

TEST_F(FlagAnimationTest, AStartedFlagTurnsOnItsOwnAndOffersToStop) {
    icon.setVisible(true);
    flag.start();
    EXPECT_TRUE(flag.isTurning());
    EXPECT_TRUE(flag.stopAction()->isEnabled());
    EXPECT_EQ(flag.stopAction()->text(), "Stop turning");
    // Frame 3 is two steps past ICON_1, so a single picture change would not be enough to pass.
    EXPECT_TRUE(QTest::qWaitFor([this] { return shownFrame(icon) == 3; }, 5000));
    flag.stop();
    EXPECT_FALSE(flag.isTurning());
    EXPECT_FALSE(flag.stopAction()->isEnabled());
    EXPECT_TRUE(flag.isAllowed()) << "only the user stops it for good";
}

// With no icon on a tray there is nothing to animate: the flag waits, still turning, and goes on
// from its picture once a tray shows the icon.
TEST_F(FlagAnimationTest, PicturesChangeOnlyWhileATrayShowsTheIcon) {
    flag.start();
    EXPECT_FALSE(icon.isShown());
    EXPECT_FALSE(pictureChangesWithin(350));
    EXPECT_TRUE(flag.isTurning());
    EXPECT_TRUE(flag.stopAction()->isEnabled());
    icon.setVisible(true);
    ASSERT_TRUE(icon.isShown());
    EXPECT_TRUE(QTest::qWaitFor([this] { return shownFrame(icon) == 3; }, 5000));
    icon.setVisible(false);
    const int last = shownFrame(icon);
    EXPECT_FALSE(pictureChangesWithin(350));
    icon.setVisible(true);
    // The next frame after the one left showing: 4 after 3, and 1 after 10. No frame may have been
    // skipped while the icon was hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownFrame(icon) == last % 10 + 1; }, 5000));
}

TEST_F(FlagAnimationTest, StopTurningStopsTheFlagForGood) {
    flag.start();
    flag.stopAction()->trigger();
    expectStoppedForGood();
}

// Today's birthday starts the flag; the user stops it from the tray menu or by a click on it.
class MainWindowFlagTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        setClockForTests(test::MidJune);
        setLocaleNamesForTests(test::EnglishNames);
        test::writeDatabaseWith({"June, 15:Anna (1980)"});
    }
    void TearDown() override {
        setClockForTests(std::nullopt);
        setLocaleNamesForTests(std::nullopt);
        test::TempFolderTest::TearDown();
    }

    Settings settings;
};

TEST_F(MainWindowFlagTest, AClickOnTodaysListOrStopTurningStopsTheFlagForGood) {
    const std::vector<std::pair<const char*, std::function<void(MainWindow&)>>> ways = {
        {"a click on today's list",
         [](MainWindow& form) {
             // An item view takes its mouse events on the viewport, and visualRect() is in
             // viewport coordinates, so the click goes there.
             LineList* today = test::MainWindowView(form).todayList();
             const QRect row = today->visualRect(today->model()->index(0, 0));
             QTest::mouseClick(today->viewport(), Qt::LeftButton, {}, row.center());
         }},
        {"Stop turning",
         [](MainWindow& form) { test::MainWindowView(form).trayItem("Stop turning")->trigger(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        // Each way needs a new window, since the flag of the previous one is stopped for good.
        MainWindow form(settings);
        form.startUp();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const auto* flag = form.findChild<FlagAnimation*>();
        ASSERT_TRUE(flag->isTurning());
        way(form);
        EXPECT_FALSE(flag->isTurning());
        EXPECT_FALSE(flag->isAllowed());
        EXPECT_FALSE(test::MainWindowView(form).trayItem("Stop turning")->isEnabled());
    }
}

} // namespace
} // namespace fenra
