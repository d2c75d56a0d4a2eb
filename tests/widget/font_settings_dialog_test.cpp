/*
 * Works the font settings dialog through its controls and checks the six example lines, the font
 * values the dialog holds and the settings it writes. Changes stay in the dialog, where
 * exampleFont() gives them per target, until OK carries them to the settings; only the corrections
 * made at opening get there even after Cancel. The fixture's helpers look controls up in the
 * dialog, so open() has to come before them. Tests with settings of their own change them before
 * open(), because that is when they are loaded.
 */
#include "gui/font_settings_dialog.h"

#include "tests/support/temp_folder.h"
#include "tests/widget/controls.h"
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

// Colours hold blue in the high byte of the three, then green, then red: 0x800000 is drawn as
// QColor(0, 0, 128), and 255 is pure red.
constexpr std::int32_t Navy = 0x800000;
constexpr std::int32_t Grey = 0x808080;
constexpr std::int32_t Purple = 0x800080;

Settings designSettings() {
    Settings settings;
    // The seventh entry of each array belongs to none of the six targets. It stays empty or zero
    // even when opening the dialog corrects the others.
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

// Indexed by display target, in the order the lines stand in the dialog. The texts must differ
// from each other, because example() finds a label by its text.
const std::array<QString, DisplayTargetCount> ExampleLines = {
    QStringLiteral("Today is Oktober 10th"),
    QStringLiteral("800 days till the year 2000"),
    QStringLiteral("The moon is nearly full"),
    QStringLiteral("Okt 9th     Piet    20 years old"),
    QStringLiteral("Okt 10th    Kees   15 years old"),
    QStringLiteral("Okt 11th    Henk   31 years old")};

/// The control the label `caption` leads to, as a screen reader names it.
QWidget* ledBy(const QWidget& window, const QString& caption) {
    return test::controlCalled<QLabel>(window, caption)->buddy();
}

class FontSettingsDialogTest : public test::TempFolderTest {
protected:
    void open() {
        dialog = std::make_unique<FontSettingsDialog>(settings);
        dialog->loadSettings();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QComboBox* targetBox() const { return qobject_cast<QComboBox*>(ledBy(*dialog, "Target")); }
    ColorComboBox* colorBox() const {
        return qobject_cast<ColorComboBox*>(ledBy(*dialog, "Color"));
    }
    QLineEdit* styleField() const { return test::field(*dialog, "Style"); }
    QLineEdit* sizeField() const { return test::field(*dialog, "Size"); }
    PickList* styleList() const { return test::controlCalled<PickList>(*dialog, "Styles"); }
    PickList* sizeList() const { return test::controlCalled<PickList>(*dialog, "Sizes"); }
    QPushButton* okButton() const { return test::pushButton(*dialog, "OK"); }

    /// The example line of one target, found by the text it shows.
    QLabel* example(int target) const {
        return test::controlCalled<QLabel>(*dialog, ExampleLines[target]);
    }

    void pickTarget(const QString& row) {
        const int index = targetBox()->findText(row);
        ASSERT_GE(index, 0) << row.toStdString();
        targetBox()->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the
        // user, so the signal is emitted by hand to act as a real pick.
        emit targetBox()->activated(index);
    }

    void pickColor(const QString& name) {
        const int index = colorBox()->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        colorBox()->setCurrentIndex(index);
        emit colorBox()->activated(index);
    }

    static void clickRow(PickList* list, const QString& text) {
        // The match is exact and must be the only one, so the click cannot land on a row that
        // merely contains the text.
        const auto items = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items[0]).center());
    }

    static QString selectedRow(const PickList* list) {
        return list->itemIndex() < 0 ? QString() : list->item(list->itemIndex())->text();
    }

    // Sends one key at a time, so the field passes through every shorter text: "12" is first "1".
    // Use setText() where such a step in between would matter.
    void typeSize(const QString& text) {
        sizeField()->clear();
        QTest::keyClicks(sizeField(), text);
    }

    Settings settings = designSettings();
    MessageRecorder recorder;
    // Declared last so that it is destroyed first, while the settings it was built on and the
    // recorder still exist.
    std::unique_ptr<FontSettingsDialog> dialog;
};

TEST_F(FontSettingsDialogTest, OpensWithAllAndNothingSelected) {
    open();
    EXPECT_EQ(dialog->windowTitle(), "Change Font");
    // The six targets and the row "All".
    EXPECT_EQ(targetBox()->count(), 7);
    EXPECT_EQ(targetBox()->currentText(), "All");
    EXPECT_EQ(styleList()->count(), 4);
    EXPECT_EQ(styleList()->itemIndex(), -1);
    EXPECT_EQ(sizeList()->count(), 4);
    EXPECT_EQ(sizeList()->itemIndex(), -1);
    EXPECT_TRUE(styleField()->text().isEmpty());
    EXPECT_TRUE(sizeField()->text().isEmpty());
    EXPECT_EQ(colorBox()->count(), 16);
    EXPECT_EQ(colorBox()->selectedColor(), -1);
    EXPECT_EQ(colorBox()->itemText(0), "Black");
    EXPECT_EQ(colorBox()->itemText(15), "White");
    QStringList shownLines;
    for (const ClickLabel* line : test::controlsOf<ClickLabel>(*dialog)) {
        shownLines << line->text();
    }
    EXPECT_EQ(shownLines, QStringList(ExampleLines.begin(), ExampleLines.end()))
        << "one line per target, top to bottom";
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(FontSettingsDialogTest, EachExampleIsDrawnInItsTargetsFont) {
    struct Case {
        int target;
        std::string name;
        std::uint8_t style;
        int size;
        std::int32_t color;
        bool bold, italic, underline, strikeOut;
        QColor shown;
    };
    // The style number is a sum of bits: 1 bold, 2 italic, 4 underline, 8 strike-out, so 3 is bold
    // italic and 9 is bold with strike-out. The last colour, 0x01FFFF00, has a fourth byte that
    // must not affect the drawing: it still shows as cyan.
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
        const QFont font = example(c.target)->font();
        EXPECT_EQ(font.family().toStdString(), c.name);
        EXPECT_EQ(font.pointSize(), c.size);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_EQ(font.underline(), c.underline);
        EXPECT_EQ(font.strikeOut(), c.strikeOut);
        EXPECT_EQ(example(c.target)->palette().color(QPalette::WindowText), c.shown);
    }
    EXPECT_LT(example(DateLine)->height(), example(PastList)->height()) << "8 against 14 points";
    EXPECT_EQ(example(CounterLine)->y(), example(DateLine)->height()) << "stacked from the top";
}

TEST_F(FontSettingsDialogTest, OpeningCorrectsEmptyNamesAndZeroSizesEvenWhenCancelled) {
    // The empty name is to become Courier New and the zero size 10. Both equal what
    // designSettings() has at these places, so the settings must end up as the untouched design.
    settings.fontNames[1] = "";
    settings.fontSizes[3] = 0;
    // Set before the dialog is shown, because showFontDialog() returns only once the dialog has
    // been closed.
    ModalHook hook(QStringLiteral("fenra::FontSettingsDialog"),
                   [](QDialog& shown) { test::pushButton(shown, "Cancel")->click(); });
    showFontDialog(settings);
    ASSERT_EQ(hook.shownCount(), 1);
    Settings expected = designSettings();
    expected.fontSizes[3] = 10;
    EXPECT_EQ(settings, expected) << "only the corrections reach the settings";
}

TEST_F(FontSettingsDialogTest, EnterAtOpeningCancels) {
    ModalHook hook(QStringLiteral("fenra::FontSettingsDialog"), [](QDialog& shown) {
        // Qt reports a focus widget only for the active window, so the dialog is activated before
        // the focus is checked.
        shown.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        EXPECT_EQ(QApplication::focusWidget(), test::pushButton(shown, "Cancel"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(shown.isVisible());
        EXPECT_EQ(shown.result(), QDialog::Rejected);
        // Closes the dialog if the key did not, so that showFontDialog() returns even when a check
        // above has failed.
        shown.reject();
    });
    showFontDialog(settings);
    EXPECT_EQ(hook.shownCount(), 1);
}

TEST_F(FontSettingsDialogTest, TheFocusStartsOnCancelAndGoesOnToOK) {
    open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(QApplication::focusWidget(), test::pushButton(*dialog, "Cancel"));
    EXPECT_EQ(test::pushButton(*dialog, "Cancel")->nextInFocusChain(), okButton());
}

TEST_F(FontSettingsDialogTest, WithAllSelectedTheListsChangeEveryExample) {
    open();
    clickRow(styleList(), QStringLiteral("Bold"));
    EXPECT_EQ(styleField()->text(), "Bold");
    // With "All" selected a typed size goes nowhere; the click on the row 12 further down is what
    // sends it to all six.
    typeSize(QStringLiteral("12"));
    for (int k = 0; k < DisplayTargetCount; ++k) {
        EXPECT_EQ(dialog->exampleFont(k).style, 1) << k;
        EXPECT_EQ(dialog->exampleFont(k).size, 10) << "a typed size reaches no example: " << k;
    }
    clickRow(sizeList(), QStringLiteral("12"));
    pickColor(QStringLiteral("Navy"));
    for (int k = 0; k < DisplayTargetCount; ++k) {
        EXPECT_EQ(dialog->exampleFont(k).size, 12) << k;
        EXPECT_EQ(example(k)->font().pointSize(), 12) << k;
        EXPECT_TRUE(example(k)->font().bold()) << k;
        EXPECT_EQ(dialog->exampleFont(k).color, Navy) << k;
    }
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(FontSettingsDialogTest, ClickingAnExampleShowsItsFont) {
    settings.fontStyles[MoonLine] = 2;
    settings.fontSizes[MoonLine] = 14;
    // Green 0x80 and red 0x80 with no blue make the colour listed as Olive.
    settings.fontColors[MoonLine] = 0x008080;
    open();
    QTest::mouseClick(example(MoonLine), Qt::LeftButton);
    EXPECT_EQ(targetBox()->currentText(), "Moon");
    EXPECT_EQ(selectedRow(styleList()), "Italic");
    EXPECT_EQ(styleField()->text(), "Italic");
    EXPECT_EQ(selectedRow(sizeList()), "14");
    EXPECT_EQ(sizeField()->text(), "14");
    EXPECT_EQ(colorBox()->currentText(), "Olive");

    pickTarget(QStringLiteral("All"));
    EXPECT_EQ(styleList()->itemIndex(), -1);
    EXPECT_EQ(sizeList()->itemIndex(), -1);
    EXPECT_TRUE(styleField()->text().isEmpty());
    EXPECT_TRUE(sizeField()->text().isEmpty());
    EXPECT_EQ(colorBox()->currentText(), "Olive") << "the colour box keeps its colour";
}

TEST_F(FontSettingsDialogTest, WhatNoRowShowsLeavesTheControlsAsTheyWere) {
    settings.fontSizes[DateLine] = 14;
    settings.fontStyles[CounterLine] = 4;
    settings.fontColors[CounterLine] = 0x123456;
    open();
    pickTarget(QStringLiteral("Moon"));
    typeSize(QStringLiteral("11"));
    EXPECT_EQ(dialog->exampleFont(MoonLine).size, 11);
    // Date has size 14, which has a row. Going back to Moon, whose 11 has none, leaves that row
    // selected while the field beside it shows 11.
    pickTarget(QStringLiteral("Date"));
    EXPECT_EQ(selectedRow(sizeList()), "14");
    pickTarget(QStringLiteral("Moon"));
    EXPECT_EQ(selectedRow(sizeList()), "14") << "no row for 11";
    EXPECT_EQ(sizeField()->text(), "11");
    EXPECT_EQ(colorBox()->currentText(), "Navy");

    // Counter has style 4 and colour 0x123456, and neither is listed, so style and colour still
    // show what Moon had: Regular and Navy.
    pickTarget(QStringLiteral("Counter"));
    EXPECT_EQ(colorBox()->currentText(), "Navy") << "a colour that is not listed";
    EXPECT_EQ(selectedRow(styleList()), "Regular") << "an underlined style";
    // A double click applies the selected row once more, although the target's own style was never
    // shown. Regular thus replaces the underline, 4 becoming 0.
    QTest::mouseDClick(styleField(), Qt::LeftButton);
    EXPECT_EQ(dialog->exampleFont(CounterLine).style, 0) << "the selected style row, again";
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(FontSettingsDialogTest, ASizeThatIsNoNumberShowsTheConversionError) {
    open();
    pickTarget(QStringLiteral("Date"));
    // The text is set in one go. Typed key by key, the "1" would count as a size of its own before
    // the "x" made it invalid, and Date would not stay at 10.
    sizeField()->setText(QStringLiteral("1x"));
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(recorder.messages[0].text, "'1x' is not a valid integer value");
    EXPECT_EQ(dialog->exampleFont(DateLine).size, 10);
    EXPECT_EQ(sizeField()->text(), "1x");

    sizeField()->clear();
    EXPECT_EQ(recorder.messages.size(), 1u) << "an empty text changes nothing";
    // A double click applies the field's text as it is, so the empty text that was passed over
    // while editing is now an error.
    QTest::mouseDClick(sizeField(), Qt::LeftButton);
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[1].text, "'' is not a valid integer value");

    pickTarget(QStringLiteral("All"));
    QTest::mouseDClick(sizeField(), Qt::LeftButton);
    EXPECT_EQ(recorder.messages.size(), 2u) << "nothing happens for All";
}

// Qt cannot draw them; the example keeps its drawn size and OK writes the size as typed.
TEST_F(FontSettingsDialogTest, ASizeBelowOnePointIsKeptAsTyped) {
    open();
    // Both are valid integers, so they are taken without a message. They reach exampleFont(), but
    // the label goes on being drawn at 10 points.
    for (const int size : {0, -5}) {
        pickTarget(QStringLiteral("Date"));
        sizeField()->setText(QString::number(size));
        EXPECT_EQ(dialog->exampleFont(DateLine).size, size);
        EXPECT_EQ(example(DateLine)->font().pointSize(), 10);
    }
    okButton()->click();
    EXPECT_EQ(settings.fontSizes[DateLine], -5);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(FontSettingsDialogTest, OKWritesTheFourArraysOfAllSixTargets) {
    settings.fontNames[DateLine] = "Arial";
    // 12 is underline and strike-out together, 4 + 8. The test never touches this target's style,
    // so OK must write it back unchanged.
    settings.fontStyles[ComingList] = 12;
    open();
    pickTarget(QStringLiteral("Moon"));
    clickRow(styleList(), QStringLiteral("Bold"));
    clickRow(sizeList(), QStringLiteral("14"));
    pickColor(QStringLiteral("Red"));
    pickTarget(QStringLiteral("Birthdays"));
    // With a single target selected, typing is enough: the 9 reaches the settings without a click
    // on a row.
    typeSize(QStringLiteral("9"));
    okButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    // Starts from the design, where Date already has Courier New, so Arial needs no line of its
    // own here. The rest are the values picked above, with 255 for Red.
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
