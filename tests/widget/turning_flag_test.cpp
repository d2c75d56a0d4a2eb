/*
 * Checks the flag in the tray icon, which turns through ten pictures, one for each tick of Timer1.
 * The shown frame is found by comparing the icon with the numbered resources, since the tests read
 * no counter. Stopping, by the menu action or a click on the list, must halt the timer, disable
 * the action and clear TurningAllowed.
 */
#include "desktop/icon_resource.h"
#include "desktop/tray_icon.h"
#include "gui/main_window.h"
#include "tests/support/temp_folder.h"

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace fenra {
namespace {

// One size and one format for both sides, so that == on the images compares their pixels.
QImage pictureOf(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

class TurningFlagTest : public test::TempFolderTest {
protected:
    /// The frame number the tray icon shows, 0 when it is none of the ten.
    int shownFrame() const {
        const QImage shown = pictureOf(form.TrayIcon->icon());
        for (int number = 1; number <= 10; ++number) {
            if (shown == pictureOf(loadIconResource(QStringLiteral("ICON_%1").arg(number)))) {
                return number;
            }
        }
        return 0;
    }
    /// What the near-birthday scan does when it starts the flag.
    void startTurning() {
        form.Timer1->start();
        form.Stopturning1->setEnabled(true);
    }
    // A stopped timer alone could be started again; the cleared TurningAllowed is what makes the
    // stop last.
    void expectStopped() {
        EXPECT_FALSE(form.Timer1->isActive());
        EXPECT_FALSE(form.Stopturning1->isEnabled());
        EXPECT_FALSE(form.TurningAllowed);
    }

    Settings settings;
    MainWindow form{settings};
};

TEST_F(TurningFlagTest, FramesStartAtTwoWrapAfterTenAndResumeWhereTheyStopped) {
    EXPECT_EQ(shownFrame(), 1) << "the still flag";
    std::vector<int> frames;
    // Calls the tick handler directly, so the result does not depend on timing. From frame 1, nine
    // ticks reach 10, the tenth wraps to 1 and the eleventh shows 2.
    for (int tick = 0; tick < 11; ++tick) {
        form.timer1Timer();
        frames.push_back(shownFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
    form.stopturning1Click();
    EXPECT_EQ(shownFrame(), 2) << "a stopped flag keeps its last picture";
    form.timer1Timer();
    EXPECT_EQ(shownFrame(), 3);
}

TEST_F(TurningFlagTest, TheFlagTurnsTenPicturesASecond) {
    EXPECT_EQ(form.Timer1->interval(), 100);
    startTurning();
    // Frame 3 is due after two ticks, about 200 ms, and stays for 100 ms, so the repeated look of
    // qWaitFor can catch it. If missed, it comes round again a second later.
    ASSERT_TRUE(QTest::qWaitFor([this] { return shownFrame() == 3; }, 2000));
}

TEST_F(TurningFlagTest, StopTurningStopsTheFlagForGood) {
    startTurning();
    form.Stopturning1->trigger();
    expectStopped();
}

TEST_F(TurningFlagTest, AClickOnTodaysListStopsTheFlagForGood) {
    form.FenraLst2->addItem(QStringLiteral("22-12 Anna"));
    form.FenraLst2->setFixedHeight(17);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    startTurning();
    const QRect row = form.FenraLst2->visualItemRect(form.FenraLst2->item(0));
    // The click goes to the viewport, because that is where a Qt item view takes its mouse events
    // and what visualItemRect() measures from.
    QTest::mouseClick(form.FenraLst2->viewport(), Qt::LeftButton, {}, row.center());
    expectStopped();
}

} // namespace
} // namespace fenra
