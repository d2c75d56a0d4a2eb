/*
 * Drives a plain label with simulated mouse input and counts what the connected handlers receive.
 * The fixture connects one counter for clicks and one for double clicks, and the tests compare
 * both after each gesture. The last test adds a second click handler that throws.
 */
#include "platform/gui/mouse_events.h"

#include "platform/core/errors.h"
#include "platform/gui/messages.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class MouseEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        label.resize(100, 20);
        ConnectClick(&label, [this] { ++clicks; });
        ConnectDblClick(&label, [this] { ++doubleClicks; });
        label.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    }

    QLabel label{QStringLiteral("Today is Oktober 10th")};
    int clicks = 0;
    int doubleClicks = 0;
};

TEST_F(MouseEventsTest, AClickIsAPressAndReleaseOfTheLeftButtonOverTheControl) {
    QTest::mouseClick(&label, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(&label, Qt::RightButton, {}, {10, 10});
    EXPECT_EQ(clicks, 1) << "right button";
    QTest::mousePress(&label, Qt::LeftButton, {}, {10, 10});
    // The label is 100 pixels wide, so a release at x = 150 falls outside it and the press does
    // not count.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, {150, 10});
    EXPECT_EQ(clicks, 1) << "released outside";
    EXPECT_EQ(doubleClicks, 0);
}

// Through the window system, as a real double click arrives: press, release, press, release.
TEST_F(MouseEventsTest, ADoubleClickIsOneClickThenTheDoubleClick) {
    QTest::mouseDClick(label.windowHandle(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
    // The delay of 1000 ms keeps this press from being joined to the double click before it.
    QTest::mouseClick(label.windowHandle(), Qt::LeftButton, {}, {10, 10}, 1000);
    EXPECT_EQ(clicks, 2) << "a later click counts again";
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(MouseEventsTest, AFailingHandlerShowsTheErrorBox) {
    MessageRecorder recorder;
    // Joins the fixture's counter instead of replacing it. The exception must end as a recorded
    // error message and not stop the counter.
    ConnectClick(&label, [] { throw EConvertError("'1x' is not a valid integer value"); });
    QTest::mouseClick(&label, Qt::LeftButton, {}, {10, 10});
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(clicks, 1) << "the other handler still ran";
}

} // namespace
} // namespace fenra
