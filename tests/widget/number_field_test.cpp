/*
 * Exercises a number field through its text box and its two arrow buttons, the way a user reaches
 * them. Values go in by setValue, typing, keys or clicks and are read back from the text or from
 * value(). The last test lays the field out in a real window and measures where the arrows stand.
 */
#include "widgets/number_field.h"

#include "tests/widget/controls.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace fenra {
namespace {

struct Field {
    // The arrows take their names from this one, here "Day up" and "Day down", and arrow() finds
    // them by those names.
    Field() { number->setAccessibleNames(QStringLiteral("Day")); }
    QLineEdit* text() const { return number->lineEdit(); }
    QToolButton* arrow(const char* name) const {
        return test::controlCalled<QToolButton>(window, QString::fromLatin1(name));
    }

    // Must stay declared before number, whose initialiser passes it as the parent. The window then
    // also deletes the field.
    QWidget window;
    NumberField* number = new NumberField(0, 31, &window);
};

TEST(NumberFieldTest, TheArrowsStepTheFieldAndStopAtItsEnds) {
    Field field;
    field.number->setValue(30);
    EXPECT_EQ(field.text()->text(), "30");
    // Two clicks from 30: the first reaches 31 and the second must leave it there.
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
    // Steps from the kept 8 down to 7, so the unreadable text is replaced by a number again.
    QTest::keyClick(field.text(), Qt::Key_Down);
    EXPECT_EQ(field.text()->text(), "7");
    field.text()->setText("99");
    EXPECT_EQ(field.number->value(), 31) << "a typed number beyond the range is held at the end";
}

TEST(NumberFieldTest, WritingTheSameTextRaisesNoChange) {
    Field field;
    field.number->setValue(5);
    // Attached after the first setValue, so only the repeated write is counted.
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

// In a row taller than the field: Joined arrows touch the field at its height, Apart arrows
// stand two pixels off and fill the row.
TEST(NumberFieldTest, TheArrowsSitAsThePlacementSays) {
    using Placement = NumberField::ArrowPlacement;
    struct Case {
        Placement placement;
        int gap;
        bool rowHigh;
    };
    for (const Case& c : {Case{Placement::Joined, 0, false}, Case{Placement::Apart, 2, true}}) {
        QWidget window;
        auto* number = new NumberField(0, 31, &window, c.placement);
        number->setAccessibleNames(QStringLiteral("Day"));
        auto* tall = new QWidget(&window);
        // At 60 pixels it sets the height of the row, which tells arrows that fill the row from
        // arrows as high as the field.
        tall->setFixedSize(20, 60);
        auto* row = new QHBoxLayout(&window);
        row->addWidget(number);
        row->addWidget(tall);
        window.setFixedSize(window.sizeHint());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        // Brings all controls into the window's coordinates, since positions relative to different
        // parents cannot be compared.
        const auto placeOf = [&window](const QWidget* control) {
            return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
        };
        const QRect field = placeOf(number->lineEdit());
        const QRect up = placeOf(test::controlCalled<QToolButton>(window, "Day up"));
        const QRect down = placeOf(test::controlCalled<QToolButton>(window, "Day down"));
        SCOPED_TRACE(c.gap);
        // QRect::right() is the last pixel inside, hence the 1: a field ending at pixel 49 and an
        // arrow starting at 52 leave a gap of 2.
        EXPECT_EQ(up.left() - field.right() - 1, c.gap);
        EXPECT_EQ(down.left(), up.left());
        EXPECT_EQ(down.top(), up.bottom() + 1) << "one above the other";
        const QRect expected = c.rowHigh ? placeOf(tall) : field;
        EXPECT_EQ(up.top(), expected.top());
        EXPECT_EQ(down.bottom(), expected.bottom());
    }
}

} // namespace
} // namespace fenra
