#include "widgets/up_down.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace fenra {
namespace {

struct Field {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    TUpDown* upDown = new TUpDown(edit, 0, 31, &window);
};

TEST(UpDownTest, StepsTheFieldAndStopsAtItsEnds) {
    Field field;
    field.upDown->setPosition(30);
    EXPECT_EQ(field.edit->text(), "30");
    QTest::mouseClick(field.upDown->upButton(), Qt::LeftButton);
    QTest::mouseClick(field.upDown->upButton(), Qt::LeftButton);
    EXPECT_EQ(field.edit->text(), "31") << "no wrap at the top";
    field.upDown->setPosition(0);
    QTest::mouseClick(field.upDown->downButton(), Qt::LeftButton);
    EXPECT_EQ(field.edit->text(), "0") << "no wrap at the bottom";
}

TEST(UpDownTest, ReadsItsPositionBackFromTheField) {
    Field field;
    field.edit->setText("7");
    QTest::keyClick(field.edit, Qt::Key_Up);
    EXPECT_EQ(field.edit->text(), "8");
    field.edit->setText("x");
    EXPECT_EQ(field.upDown->Position(), 8) << "no number: the last position stays";
    QTest::keyClick(field.edit, Qt::Key_Down);
    EXPECT_EQ(field.edit->text(), "7");
    field.edit->setText("99");
    EXPECT_EQ(field.upDown->Position(), 31) << "a typed number beyond the range is held at the end";
}

TEST(UpDownTest, WritingTheSameTextRaisesNoChange) {
    Field field;
    field.upDown->setPosition(5);
    QSignalSpy changes(field.edit, &QLineEdit::textChanged);
    field.upDown->setPosition(5);
    EXPECT_EQ(changes.count(), 0);
}

} // namespace
} // namespace fenra
