#include "gui/font_settings_dialog.h"

#include "tests/support/temp_folder.h"
#include "widgets/click_label.h"
#include "widgets/color_combo_box.h"
#include "widgets/messages.h"
#include "widgets/modal.h"
#include "widgets/pick_list.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace fenra {
namespace {

constexpr std::int32_t Navy = 0x800000;
constexpr std::int32_t Grey = 0x808080;
constexpr std::int32_t Purple = 0x800080;

Settings designSettings() {
    Settings settings;
    settings.fontNames = {"Courier New",
                          "Courier New",
                          "Courier New",
                          "Courier New",
                          "Courier New",
                          "Courier New",
                          ""};
    settings.fontSizes = {10, 10, 10, 10, 10, 10, 0};
    settings.fontColors = {Navy, 0, Navy, Grey, 255, Purple, 0};
    return settings;
}

class ChangeColorTest : public test::TempFolderTest {
protected:
    void open() {
        dialog = std::make_unique<FontSettingsDialog>(settings);
        dialog->formCreate();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QLabel* label(int target) const {
        return std::array{dialog->VbDatum,     dialog->VbCounter, dialog->VbMaan,
                          dialog->VbYesterday, dialog->VbToday,   dialog->VbTomorrow}[target];
    }

    void pickTarget(const QString& row) {
        const int index = dialog->ComboBox->findText(row);
        ASSERT_GE(index, 0) << row.toStdString();
        dialog->ComboBox->setCurrentIndex(index);
        emit dialog->ComboBox->activated(index);
    }

    void pickColor(const QString& name) {
        const int index = dialog->ColorCombo->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        dialog->ColorCombo->setCurrentIndex(index);
        emit dialog->ColorCombo->activated(index);
    }

    static void clickRow(PickList* list, const QString& text) {
        const auto items = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items[0]).center());
    }

    static QString selectedRow(const PickList* list) {
        return list->itemIndex() < 0 ? QString() : list->item(list->itemIndex())->text();
    }

    void typeSize(const QString& text) {
        dialog->SizeName->clear();
        QTest::keyClicks(dialog->SizeName, text);
    }

    Settings settings = designSettings();
    MessageRecorder recorder;
    std::unique_ptr<FontSettingsDialog> dialog;
};

TEST_F(ChangeColorTest, OpensWithAllAndNothingSelected) {
    open();
    EXPECT_EQ(dialog->windowTitle(), "Change Font");
    EXPECT_EQ(dialog->ComboBox->count(), 7);
    EXPECT_EQ(dialog->ComboBox->currentText(), "All");
    EXPECT_EQ(dialog->StyleBox->count(), 4);
    EXPECT_EQ(dialog->StyleBox->itemIndex(), -1);
    EXPECT_EQ(dialog->SizeBox->count(), 4);
    EXPECT_EQ(dialog->SizeBox->itemIndex(), -1);
    EXPECT_TRUE(dialog->StyleName->text().isEmpty());
    EXPECT_TRUE(dialog->SizeName->text().isEmpty());
    EXPECT_EQ(dialog->ColorCombo->count(), 16);
    EXPECT_EQ(dialog->ColorCombo->getSelectedColor(), -1);
    EXPECT_EQ(dialog->ColorCombo->itemText(0), "Black");
    EXPECT_EQ(dialog->ColorCombo->itemText(15), "White");
    EXPECT_EQ(dialog->VbYesterday->text(), "Okt 9th     Piet    20 years old");
    EXPECT_EQ(dialog->VbTomorrow->text(), "Okt 11th    Henk   31 years old");
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ChangeColorTest, EachExampleIsDrawnInItsTargetsFont) {
    struct Case {
        int target;
        std::string name;
        std::uint8_t style;
        int size;
        std::int32_t color;
        bool bold, italic, underline, strikeOut;
        QColor shown;
    };
    const std::vector<Case> cases = {
        {DateLine, "Arial", 0, 8, Navy, false, false, false, false, QColor(0, 0, 128)},
        {CounterLine, "Courier New", 1, 10, 0, true, false, false, false, Qt::black},
        {MoonLine, "Courier New", 2, 12, 255, false, true, false, false, Qt::red},
        {PastList, "Courier New", 3, 14, 0x00FF00, true, true, false, false, Qt::green},
        {TodayList, "Courier New", 4, 11, Grey, false, false, true, false, QColor(128, 128, 128)},
        {ComingList, "Courier New", 9, 10, 0x01FFFF00, true, false, false, true, Qt::cyan},
    };
    for (const Case& c : cases) {
        settings.fontNames[c.target] = c.name;
        settings.fontStyles[c.target] = c.style;
        settings.fontSizes[c.target] = c.size;
        settings.fontColors[c.target] = c.color;
    }
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const QFont font = label(c.target)->font();
        EXPECT_EQ(font.family().toStdString(), c.name);
        EXPECT_EQ(font.pointSize(), c.size);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_EQ(font.underline(), c.underline);
        EXPECT_EQ(font.strikeOut(), c.strikeOut);
        EXPECT_EQ(label(c.target)->palette().color(QPalette::WindowText), c.shown);
    }
    EXPECT_LT(dialog->VbDatum->height(), dialog->VbYesterday->height()) << "8 against 14 points";
    EXPECT_EQ(dialog->VbCounter->y(), dialog->VbDatum->height()) << "stacked from the top";
}

TEST_F(ChangeColorTest, OpeningCorrectsEmptyNamesAndZeroSizesEvenWhenCancelled) {
    settings.fontNames[1] = "";
    settings.fontSizes[3] = 0;
    ModalHook hook(QStringLiteral("fenra::FontSettingsDialog"), [](QDialog& shown) {
        static_cast<FontSettingsDialog&>(shown).CancelButton->click();
    });
    showFontDialog(settings);
    ASSERT_EQ(hook.shownCount(), 1);
    Settings expected = designSettings();
    expected.fontSizes[3] = 10;
    EXPECT_EQ(settings, expected) << "only the corrections reach the settings";
}

TEST_F(ChangeColorTest, EnterAtOpeningCancels) {
    ModalHook hook(QStringLiteral("fenra::FontSettingsDialog"), [](QDialog& shown) {
        shown.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        EXPECT_EQ(QApplication::focusWidget(),
                  static_cast<FontSettingsDialog&>(shown).CancelButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(shown.isVisible());
        EXPECT_EQ(shown.result(), QDialog::Rejected);
        shown.reject();
    });
    showFontDialog(settings);
    EXPECT_EQ(hook.shownCount(), 1);
}

TEST_F(ChangeColorTest, TheFocusStartsOnCancelAndGoesOnToOK) {
    open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(QApplication::focusWidget(), dialog->CancelButton);
    EXPECT_EQ(dialog->CancelButton->nextInFocusChain(), dialog->OKButton);
}

TEST_F(ChangeColorTest, WithAllSelectedTheListsChangeEveryExample) {
    open();
    clickRow(dialog->StyleBox, QStringLiteral("Bold"));
    EXPECT_EQ(dialog->StyleName->text(), "Bold");
    typeSize(QStringLiteral("12"));
    for (int k = 0; k < DisplayTargetCount; ++k) {
        EXPECT_EQ(dialog->Example(k).style, 1) << k;
        EXPECT_EQ(dialog->Example(k).size, 10) << "a typed size reaches no example: " << k;
    }
    clickRow(dialog->SizeBox, QStringLiteral("12"));
    pickColor(QStringLiteral("Navy"));
    for (int k = 0; k < DisplayTargetCount; ++k) {
        EXPECT_EQ(dialog->Example(k).size, 12) << k;
        EXPECT_EQ(label(k)->font().pointSize(), 12) << k;
        EXPECT_TRUE(label(k)->font().bold()) << k;
        EXPECT_EQ(dialog->Example(k).color, Navy) << k;
    }
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ChangeColorTest, ClickingAnExampleShowsItsFont) {
    settings.fontStyles[MoonLine] = 2;
    settings.fontSizes[MoonLine] = 14;
    settings.fontColors[MoonLine] = 0x008080;
    open();
    QTest::mouseClick(dialog->VbMaan, Qt::LeftButton);
    EXPECT_EQ(dialog->ComboBox->currentText(), "Moon");
    EXPECT_EQ(selectedRow(dialog->StyleBox), "Italic");
    EXPECT_EQ(dialog->StyleName->text(), "Italic");
    EXPECT_EQ(selectedRow(dialog->SizeBox), "14");
    EXPECT_EQ(dialog->SizeName->text(), "14");
    EXPECT_EQ(dialog->ColorCombo->currentText(), "Olive");

    pickTarget(QStringLiteral("All"));
    EXPECT_EQ(dialog->StyleBox->itemIndex(), -1);
    EXPECT_EQ(dialog->SizeBox->itemIndex(), -1);
    EXPECT_TRUE(dialog->StyleName->text().isEmpty());
    EXPECT_TRUE(dialog->SizeName->text().isEmpty());
    EXPECT_EQ(dialog->ColorCombo->currentText(), "Olive") << "the colour box keeps its colour";
}

TEST_F(ChangeColorTest, WhatNoRowShowsLeavesTheControlsAsTheyWere) {
    settings.fontSizes[DateLine] = 14;
    settings.fontStyles[CounterLine] = 4;
    settings.fontColors[CounterLine] = 0x123456;
    open();
    pickTarget(QStringLiteral("Moon"));
    typeSize(QStringLiteral("11"));
    EXPECT_EQ(dialog->Example(MoonLine).size, 11);
    pickTarget(QStringLiteral("Date"));
    EXPECT_EQ(selectedRow(dialog->SizeBox), "14");
    pickTarget(QStringLiteral("Moon"));
    EXPECT_EQ(selectedRow(dialog->SizeBox), "14") << "no row for 11";
    EXPECT_EQ(dialog->SizeName->text(), "11");
    EXPECT_EQ(dialog->ColorCombo->currentText(), "Navy");

    pickTarget(QStringLiteral("Counter"));
    EXPECT_EQ(dialog->ColorCombo->currentText(), "Navy") << "a colour that is not listed";
    EXPECT_EQ(selectedRow(dialog->StyleBox), "Regular") << "an underlined style";
    QTest::mouseDClick(dialog->StyleName, Qt::LeftButton);
    EXPECT_EQ(dialog->Example(CounterLine).style, 0) << "the selected style row, again";
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ChangeColorTest, ASizeThatIsNoNumberShowsTheConversionError) {
    open();
    pickTarget(QStringLiteral("Date"));
    dialog->SizeName->setText(QStringLiteral("1x"));
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(recorder.messages[0].text, "'1x' is not a valid integer value");
    EXPECT_EQ(dialog->Example(DateLine).size, 10);
    EXPECT_EQ(dialog->SizeName->text(), "1x");

    dialog->SizeName->clear();
    EXPECT_EQ(recorder.messages.size(), 1u) << "an empty text changes nothing";
    QTest::mouseDClick(dialog->SizeName, Qt::LeftButton);
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[1].text, "'' is not a valid integer value");

    pickTarget(QStringLiteral("All"));
    QTest::mouseDClick(dialog->SizeName, Qt::LeftButton);
    EXPECT_EQ(recorder.messages.size(), 2u) << "nothing happens for All";
}

// Qt cannot draw them; the example keeps its drawn size and OK writes the size as typed.
TEST_F(ChangeColorTest, ASizeBelowOnePointIsKeptAsTyped) {
    open();
    for (const int size : {0, -5}) {
        pickTarget(QStringLiteral("Date"));
        dialog->SizeName->setText(QString::number(size));
        EXPECT_EQ(dialog->Example(DateLine).size, size);
        EXPECT_EQ(dialog->VbDatum->font().pointSize(), 10);
    }
    dialog->OKButton->click();
    EXPECT_EQ(settings.fontSizes[DateLine], -5);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ChangeColorTest, OKWritesTheFourArraysOfAllSixTargets) {
    settings.fontNames[DateLine] = "Arial";
    settings.fontStyles[ComingList] = 12;
    open();
    pickTarget(QStringLiteral("Moon"));
    clickRow(dialog->StyleBox, QStringLiteral("Bold"));
    clickRow(dialog->SizeBox, QStringLiteral("14"));
    pickColor(QStringLiteral("Red"));
    pickTarget(QStringLiteral("Birthdays"));
    typeSize(QStringLiteral("9"));
    dialog->OKButton->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    Settings expected = designSettings();
    expected.fontStyles[MoonLine] = 1;
    expected.fontSizes[MoonLine] = 14;
    expected.fontColors[MoonLine] = 255;
    expected.fontSizes[TodayList] = 9;
    expected.fontStyles[ComingList] = 12;
    EXPECT_EQ(settings, expected) << "Arial becomes Courier New; underline and strike-out stay";
}

} // namespace
} // namespace fenra
