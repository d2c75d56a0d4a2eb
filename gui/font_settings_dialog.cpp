/*
 * Lets the user set style, size and colour for six display targets and draws an example line for
 * each. The controls edit working copies, which reach the settings only on OK; loadSettings()
 * however writes its defaults into the settings at once. A change runs from a control, through the
 * choice of one target or all, to a setter that stores the value and redraws the example. Clicking
 * an example or choosing a target goes the other way, from working copy to controls.
 * loadSettings() has to run after construction and before showing.
 */
#include "gui/font_settings_dialog.h"

#include "core/conversion.h"
#include "widgets/click_label.h"
#include "widgets/color.h"
#include "widgets/color_combo_box.h"
#include "widgets/cp1252_validator.h"
#include "widgets/dialog_font.h"
#include "widgets/double_click.h"
#include "widgets/font_style.h"
#include "widgets/guard.h"
#include "widgets/modal.h"
#include "widgets/pick_list.h"
#include "widgets/readable_text_color.h"
#include "widgets/screen_position.h"
#include "widgets/tab_order.h"
#include "widgets/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fenra {

namespace {

// Row of "All" in the target list; rows 0 to 5 before it are the target indexes themselves.
constexpr int AllRow = 6;
constexpr const char* DefaultFontName = "Courier New";
constexpr int DefaultFontSize = 10;

// The order is fixed: a row number is used directly as index into the font arrays, the example
// texts and the labels.
const QStringList TargetRows = {"Date",      "Counter",           "Moon", "Past Birthdays",
                                "Birthdays", "Comming Birthdays", "All"};
// A row number is also the stored style value: 0 regular, 1 bold, 2 italic, 3 both, so the rows
// cannot be reordered.
const QStringList StyleRows = {"Regular", "Bold", "Italic", "Bold and Italic"};
const QStringList SizeRows = {"8", "10", "12", "14"};

const std::array<QString, DisplayTargetCount> ExampleTexts = {
    QStringLiteral("Today is Oktober 10th"),
    QStringLiteral("800 days till the year 2000"),
    QStringLiteral("The moon is nearly full"),
    QStringLiteral("Okt 9th     Piet    20 years old"),
    QStringLiteral("Okt 10th    Kees   15 years old"),
    QStringLiteral("Okt 11th    Henk   31 years old")};

// One entry of the colour list. The value holds red in its lowest byte and blue in its third, so
// Red is 0x0000FF and Blue 0xFF0000.
struct NamedColor {
    const char* name;
    std::int32_t value;
};

// In the order of adding; the list keeps them by colour value.
constexpr NamedColor ColorList[] = {
    {"Red", 0x0000FF},   {"Blue", 0xFF0000},   {"Green", 0x008000},  {"Black", 0x000000},
    {"White", 0xFFFFFF}, {"Yellow", 0x00FFFF}, {"Maroon", 0x000080}, {"Purple", 0x800080},
    {"Olive", 0x008080}, {"Silver", 0xC0C0C0}, {"Gray", 0x808080},   {"Lime", 0x00FF00},
    {"Navy", 0x800000},  {"Teal", 0x808000},   {"Aqua", 0xFFFF00},   {"Fuchsia", 0xFF00FF}};

// Style bits of the settings: bold, italic, underline, strike-out.
constexpr int StyleRowBits = BoldBit | ItalicBit;

// The example frame holds six lines of 14 points in bold and italic.
constexpr int ExampleAreaWidth = 390;
constexpr int ExampleAreaHeight = 136;

QFont fontOf(const ExampleFont& example, const QFont& current) {
    QFont font(current);
    font.setFamily(toQt(example.name));
    applyStyleBits(font, example.style);
    // Qt draws no size below one point: such a typed size keeps the drawn one, as the main
    // window does; the size itself is kept as typed.
    if (example.size > 0) {
        font.setPointSize(example.size);
    }
    return font;
}

} // namespace

// Keeps a reference, so the settings must outlive the dialog. The lists and examples stay empty
// until loadSettings() is called.
FontSettingsDialog::FontSettingsDialog(Settings& settings, QWidget* parent)
    : Dialog(parent), m_settings(settings) {
    setWindowTitle(QStringLiteral("Change Font"));
    setFont(msSansSerif(8));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    createControls();
    connectControls();
}

void FontSettingsDialog::createControls() {
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_targetBox = new QComboBox(this);

    auto* target = new QHBoxLayout;
    // Screen readers name a box after the label that leads to it.
    auto* targetLabel = new QLabel(QStringLiteral("Target"), this);
    targetLabel->setBuddy(m_targetBox);
    target->addWidget(targetLabel);
    target->addWidget(m_targetBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* form = new QVBoxLayout(this);
    // The dialog follows its layout's size hint and cannot be resized by the user.
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addLayout(target);
    form->addWidget(createFontFrame());
    form->addWidget(createExampleFrame());
    form->addLayout(buttons);

    chainTabOrder({m_cancelButton, m_okButton, m_targetBox, m_styleField, m_styleList, m_sizeField,
                   m_sizeList, m_colorBox});
    setDefaultButtons({m_cancelButton, m_okButton});
    setCancelButton(m_cancelButton);
    m_cancelButton->setFocus();
}

QWidget* FontSettingsDialog::createFontFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Font"), this);
    m_styleField = new QLineEdit(frame);
    m_styleList = new PickList(frame);
    m_sizeField = new QLineEdit(frame);
    acceptCp1252Only(m_sizeField);
    m_sizeList = new PickList(frame);
    m_colorBox = new ColorComboBox(frame);
    m_colorBox->setSortOrder(ColorComboBox::SortOrder::ByColor);
    m_colorBox->setItemHeight(16);
    // Room for all sixteen colours when dropped down.
    m_colorBox->setMaxVisibleItems(16);
    m_colorBox->setMinimumWidth(120);
    m_styleList->setFixedSize(130, 72);
    m_sizeList->setFixedSize(60, 72);
    m_styleField->setFixedWidth(130);
    m_sizeField->setFixedWidth(60);

    // Inside the group box every control would be called "Font".
    m_styleField->setAccessibleName(QStringLiteral("Style"));
    m_styleList->setAccessibleName(QStringLiteral("Styles"));
    m_sizeField->setAccessibleName(QStringLiteral("Size"));
    m_sizeList->setAccessibleName(QStringLiteral("Sizes"));

    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Style"), frame), 0, 0);
    grid->addWidget(m_styleField, 1, 0);
    grid->addWidget(m_styleList, 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Size"), frame), 0, 1);
    grid->addWidget(m_sizeField, 1, 1);
    grid->addWidget(m_sizeList, 2, 1);
    auto* colorLabel = new QLabel(QStringLiteral("Color"), frame);
    colorLabel->setBuddy(m_colorBox);
    grid->addWidget(colorLabel, 1, 2, Qt::AlignRight);
    grid->addWidget(m_colorBox, 1, 3);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(2, 1);
    return frame;
}

QWidget* FontSettingsDialog::createExampleFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Example"), this);
    m_exampleArea = new QWidget(frame);
    m_exampleArea->setFixedSize(ExampleAreaWidth, ExampleAreaHeight);
    // The loop variable is a reference to the pointer, so each new label lands in the array
    // itself.
    for (ClickLabel*& label : m_exampleLabels) {
        label = new ClickLabel(QString(), m_exampleArea);
    }
    auto* box = new QVBoxLayout(frame);
    box->addWidget(m_exampleArea);
    return frame;
}

void FontSettingsDialog::connectControls() {
    // QComboBox sends activated only for a user's choice, so chooseTarget() can set the row
    // without calling showChosenTarget().
    connect(m_targetBox, &QComboBox::activated, this, guarded([this] { showChosenTarget(); }));
    connect(m_styleList, &PickList::picked, this, guarded([this] { applyPickedStyle(); }));
    connectDoubleClick(m_styleField, [this] { applyStyleToTarget(); });
    connect(m_sizeList, &PickList::picked, this, guarded([this] { applyPickedSize(); }));
    // textChanged also comes when code sets the text. An emptied field is skipped, so clearing it
    // for "All" or before typing a new number changes no size.
    connect(m_sizeField, &QLineEdit::textChanged, this, guarded([this] {
                if (!m_sizeField->text().isEmpty()) {
                    applyTypedSize();
                }
            }));
    connectDoubleClick(m_sizeField, [this] { applyTypedSize(); });
    connect(m_colorBox, &QComboBox::activated, this, guarded([this] { applyPickedColor(); }));
    for (int k = 0; k < DisplayTargetCount; ++k) {
        connect(m_exampleLabels[k], &ClickLabel::clicked, this,
                guarded([this, k] { chooseTarget(k); }));
    }
    connectClosingButton(m_okButton, QDialog::Accepted, [this] { storeSettings(); });
    connectClosingButton(m_cancelButton, QDialog::Rejected);
}

void FontSettingsDialog::loadSettings() {
    // These corrections go into the settings themselves and so remain after Cancel. Only a size of
    // exactly 0 is replaced; a negative one stays.
    for (int k = 0; k < DisplayTargetCount; ++k) {
        if (m_settings.fontNames[k].empty()) {
            m_settings.fontNames[k] = DefaultFontName;
        }
        if (m_settings.fontSizes[k] == 0) {
            m_settings.fontSizes[k] = DefaultFontSize;
        }
    }
    m_targetBox->addItems(TargetRows);
    m_targetBox->setCurrentIndex(AllRow);
    m_styleList->addItems(StyleRows);
    m_sizeList->addItems(SizeRows);
    for (const NamedColor& color : ColorList) {
        m_colorBox->addColor(color.name, color.value);
    }
    for (int k = 0; k < DisplayTargetCount; ++k) {
        m_exampleLabels[k]->setText(ExampleTexts[k]);
        m_exampleFonts[k] = {m_settings.fontNames[k], m_settings.fontStyles[k],
                             m_settings.fontSizes[k], m_settings.fontColors[k]};
        drawExample(k);
    }
}

void FontSettingsDialog::showChosenTarget() {
    if (singleTarget() >= 0) {
        showTargetFont(singleTarget());
        return;
    }
    // Six targets may differ, so "All" shows no style or size. The colour box keeps its last
    // colour.
    m_styleList->setItemIndex(-1);
    m_sizeList->setItemIndex(-1);
    m_styleField->clear();
    m_sizeField->clear();
}

// Unlike a double click on the field, a pick also reaches all six targets under "All". The row
// indexes StyleRows directly, so one must be selected.
void FontSettingsDialog::applyPickedStyle() {
    const int row = m_styleList->itemIndex();
    m_styleField->setText(StyleRows[row]);
    changeSelectedTargets([this, row](int k) { setStyle(k, row); });
}

// Applies the list's selection again, not the text of the field, and does nothing under "All" or
// without a selected row.
void FontSettingsDialog::applyStyleToTarget() {
    if (singleTarget() >= 0 && m_styleList->itemIndex() >= 0) {
        setStyle(singleTarget(), m_styleList->itemIndex());
    }
}

// With one target selected, setting a new text already applies the size through textChanged. The
// explicit change is what reaches all six under "All", where applyTypedSize() does nothing.
void FontSettingsDialog::applyPickedSize() {
    m_sizeField->setText(SizeRows[m_sizeList->itemIndex()]);
    const int size = typedSize();
    changeSelectedTargets([this, size](int k) { setSize(k, size); });
}

void FontSettingsDialog::applyTypedSize() {
    if (singleTarget() >= 0) {
        setSize(singleTarget(), typedSize());
    }
}

void FontSettingsDialog::applyPickedColor() {
    const std::int32_t color = m_colorBox->selectedColor();
    changeSelectedTargets([this, color](int k) { setColor(k, color); });
}

void FontSettingsDialog::storeSettings() {
    for (int k = 0; k < DisplayTargetCount; ++k) {
        // The dialog has no control for the face, so every target is stored with the default name,
        // whatever was loaded.
        m_settings.fontNames[k] = DefaultFontName;
        m_settings.fontStyles[k] = m_exampleFonts[k].style;
        m_settings.fontSizes[k] = m_exampleFonts[k].size;
        m_settings.fontColors[k] = m_exampleFonts[k].color;
    }
}

// Centring waits for the show, when the layout has settled the dialog's size; it happens again at
// each later show.
void FontSettingsDialog::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    centreOnScreen(*this);
}

int FontSettingsDialog::singleTarget() const {
    const int row = m_targetBox->currentIndex();
    return row == AllRow ? -1 : row;
}

void FontSettingsDialog::showTargetFont(int target) {
    const ExampleFont& example = m_exampleFonts[target];
    // Styles with underline or strike-out bits have no row and would index past the four: 5 & ~3
    // is 4, so list and field are left alone.
    if ((example.style & ~StyleRowBits) == 0) {
        m_styleList->setItemIndex(example.style);
        m_styleField->setText(StyleRows[example.style]);
    }
    const QString size = QString::number(example.size);
    if (const int row = static_cast<int>(SizeRows.indexOf(size)); row >= 0) {
        m_sizeList->setItemIndex(row);
    }
    // A changed text fires textChanged, which writes the same size back, provided the target box
    // already points at this target.
    m_sizeField->setText(size);
    m_colorBox->setSelectedColor(example.color);
}

void FontSettingsDialog::chooseTarget(int target) {
    // The row is set first: showTargetFont() sets the size text, and applyTypedSize() then writes
    // to the selected target. In the other order the clicked line's size would land on the
    // previously selected one.
    m_targetBox->setCurrentIndex(target);
    showTargetFont(target);
}

// The row replaces the whole style value, so an underline or strike-out bit from the settings is
// dropped: 5 becomes 1 when Bold is picked.
void FontSettingsDialog::setStyle(int target, int style) {
    m_exampleFonts[target].style = static_cast<std::uint8_t>(style);
    drawExample(target);
}

void FontSettingsDialog::setSize(int target, int size) {
    m_exampleFonts[target].size = size;
    drawExample(target);
}

void FontSettingsDialog::setColor(int target, std::int32_t color) {
    m_exampleFonts[target].color = color;
    drawExample(target);
}

// The body is not in the header, so calls have to stay in this file.
template <typename Change> void FontSettingsDialog::changeSelectedTargets(Change change) {
    if (singleTarget() >= 0) {
        change(singleTarget());
        return;
    }
    for (int k = 0; k < DisplayTargetCount; ++k) {
        change(k);
    }
}

void FontSettingsDialog::drawExample(int target) {
    QLabel* label = m_exampleLabels[target];
    label->setFont(fontOf(m_exampleFonts[target], label->font()));
    ReadableTextColor::show(label, QPalette::WindowText, toQColor(m_exampleFonts[target].color));
    // Stacking follows the font change, because it takes each height from the label's size hint.
    stackExamples();
}

// Each line is as high as its font needs; lines beyond the frame are cut off.
void FontSettingsDialog::stackExamples() {
    int top = 0;
    for (QLabel* label : m_exampleLabels) {
        // Six lines of 22 pixels start at 0, 22, 44, 66, 88 and 110 and end at 132, inside the
        // area's 136; six of 23 would end at 138 and lose the last two pixels.
        const int height = label->sizeHint().height();
        label->setGeometry(0, top, m_exampleArea->width(), height);
        top += height;
    }
}

int FontSettingsDialog::typedSize() const {
    return strToInt(cp1252Text(m_sizeField));
}

void showFontDialog(Settings& settings, QWidget* parent) {
    FontSettingsDialog dialog(settings, parent);
    runGuarded([&dialog] { dialog.loadSettings(); });
    showModal(dialog);
}

} // namespace fenra
