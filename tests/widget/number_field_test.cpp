#include "widgets/number_field.h"

#include "tests/widget/controls.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace fenra {
namespace {

struct Field {
    Field() { number->setAccessibleNames(QStringLiteral("Day")); }
    QLineEdit* text() const { return number->lineEdit(); }
    QToolButton* arrow(const char* name) const {
        return test::controlCalled<QToolButton>(window, QString::fromLatin1(name));
    }

    QWidget window;
    NumberField* number = new NumberField(0, 31, &window);
};

TEST(NumberFieldTest, TheArrowsStepTheFieldAndStopAtItsEnds) {
    Field field;
    field.number->setValue(30);
    EXPECT_EQ(field.text()->text(), "30");
    QTest::mouseClick(field.arrow("Day up"), Qt::LeftButton);
    QTest::mouseClick(field.arrow("Day up"), Qt::LeftButton);
    EXPECT_EQ(field.text()->text(), "31") << "no wrap at the top";
    field.number->setValue(0);
    QTest::mouseClick(field.arrow("Day down"), Qt::LeftButton);
    EXPECT_EQ(field.text()->text(), "0") << "no wrap at the bottom";
    field.number->setEnabled(false);
    QTest::mouseClick(field.arrow("Day up"), Qt::LeftButton);
    EXPECT_EQ(field.text()->text(), "0") << "disabled";
}

TEST(NumberFieldTest, ReadsItsValueBackFromTheField) {
    Field field;
    field.text()->setText("7");
    QTest::keyClick(field.text(), Qt::Key_Up);
    EXPECT_EQ(field.text()->text(), "8");
    field.text()->setText("x");
    EXPECT_EQ(field.number->value(), 8) << "no number: the last value stays";
    QTest::keyClick(field.text(), Qt::Key_Down);
    EXPECT_EQ(field.text()->text(), "7");
    field.text()->setText("99");
    EXPECT_EQ(field.number->value(), 31) << "a typed number beyond the range is held at the end";
}

TEST(NumberFieldTest, WritingTheSameTextRaisesNoChange) {
    Field field;
    field.number->setValue(5);
    QSignalSpy changes(field.text(), &QLineEdit::textChanged);
    field.number->setValue(5);
    EXPECT_EQ(changes.count(), 0);
}

TEST(NumberFieldTest, NamesTheFieldAndItsArrowsForScreenReaders) {
    Field field;
    EXPECT_EQ(field.text()->accessibleName(), "Day");
    EXPECT_EQ(field.arrow("Day up")->arrowType(), Qt::UpArrow);
    EXPECT_EQ(field.arrow("Day down")->arrowType(), Qt::DownArrow);
}

} // namespace
} // namespace fenra
