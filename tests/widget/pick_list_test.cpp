/*
 * Drives a PickList of three rows from code and with simulated mouse and key events, then compares
 * itemIndex() with the number of picked signals a QSignalSpy has counted. The fixture waits until
 * the list is exposed, because the clicks are aimed at row rectangles that come from the laid-out
 * viewport.
 */
#include "widgets/pick_list.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace fenra {
namespace {

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        list.addItems({"Regular", "Bold", "Italic"});
        list.resize(120, 80);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    void clickRow(int row) {
        const QRect rect = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    }

    PickList list;
};

TEST_F(ListBoxTest, SelectingByCodeRaisesNoClick) {
    QSignalSpy clicks(&list, &PickList::picked);
    EXPECT_EQ(list.itemIndex(), -1);
    list.setItemIndex(2);
    EXPECT_EQ(list.itemIndex(), 2);
    list.setItemIndex(-1);
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ListBoxTest, TheUsersMouseAndKeysRaiseClick) {
    QSignalSpy clicks(&list, &PickList::picked);
    clickRow(1);
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);
    clickRow(1);
    EXPECT_EQ(clicks.count(), 2) << "also the row already selected";
    // The selection goes from row 1 to row 2, the last of the three, so this press counts as a
    // pick.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.itemIndex(), 2);
    EXPECT_EQ(clicks.count(), 3);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 3) << "no move at the last row";
}

TEST_F(ListBoxTest, TheUserCannotClearTheSelection) {
    clickRow(1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(list.itemIndex(), 1) << "control-click";
    // The point lies two pixels above the viewport's bottom edge, so the three rows must end
    // higher up for the click to miss them.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {5, list.viewport()->height() - 2});
    EXPECT_EQ(list.itemIndex(), 1) << "below the last row";
}

} // namespace
} // namespace fenra
