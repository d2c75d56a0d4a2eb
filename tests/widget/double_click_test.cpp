/*
 * Checks that a handler attached with connectDoubleClick() runs on a left double click and on
 * nothing else tried here. The fixture shows a line edit and counts the calls; the tests send
 * clicks through the native window or straight to the widget and compare the count.
 */
#include "widgets/double_click.h"

#include "core/errors.h"
#include "widgets/messages.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class DoubleClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        field.resize(100, 20);
        connectDoubleClick(&field, [this] { ++doubleClicks; });
        field.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    }

    QLineEdit field;
    int doubleClicks = 0;
};

// Through the window system, as a real double click arrives: press, release, press, release.
TEST_F(DoubleClickTest, OnlyALeftDoubleClickRunsTheHandler) {
    QTest::mouseClick(field.windowHandle(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(doubleClicks, 0);
    // The delay of 1000 ms sets this click apart from the single click before it, so the two are
    // not taken together as a double click.
    QTest::mouseDClick(field.windowHandle(), Qt::LeftButton, {}, {10, 10}, 1000);
    EXPECT_EQ(doubleClicks, 1);
    QTest::mouseDClick(field.windowHandle(), Qt::RightButton, {}, {10, 10}, 1000);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(DoubleClickTest, ADisabledControlRunsNoHandler) {
    field.setEnabled(false);
    QTest::mouseDClick(field.windowHandle(), Qt::LeftButton, {}, {10, 10}, 1000);
    // Sent to the widget directly as well, so that the disabled state is tested on both routes.
    QTest::mouseDClick(&field, Qt::LeftButton);
    EXPECT_EQ(doubleClicks, 0);
    field.setEnabled(true);
    QTest::mouseDClick(&field, Qt::LeftButton);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(DoubleClickTest, AFailingHandlerShowsTheErrorBox) {
    MessageRecorder recorder;
    // Adds a second handler beside the counting one from SetUp(); the exception must neither leave
    // the event handling nor stop the other handler.
    connectDoubleClick(&field, [] { throw NumberFormatError("'' is not a valid integer value"); });
    QTest::mouseDClick(&field, Qt::LeftButton);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(recorder.messages[0].text, "'' is not a valid integer value");
    EXPECT_EQ(doubleClicks, 1) << "the other handler still ran";
}

} // namespace
} // namespace fenra
