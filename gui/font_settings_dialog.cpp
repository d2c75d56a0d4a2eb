#include "gui/font_settings_dialog.h"

#include "core/conversion.h"
#include "widgets/click_label.h"
#include "widgets/color.h"
#include "widgets/color_combo_box.h"
#include "widgets/cp1252_validator.h"
#include "widgets/dialog_font.h"
#include "widgets/double_click.h"
#include "widgets/guard.h"
#include "widgets/modal.h"
#include "widgets/pick_list.h"
#include "widgets/screen_position.h"
#include "widgets/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace fenra {

namespace {

constexpr int AllRow = 6;
constexpr const char* DefaultFontName = "Courier New";
constexpr int DefaultFontSize = 10;

const QStringList TargetRows = {"Date",      "Counter",           "Moon", "Past Birthdays",
                                "Birthdays", "Comming Birthdays", "All"};
const QStringList StyleRows = {"Regular", "Bold", "Italic", "Bold and Italic"};
const QStringList SizeRows = {"8", "10", "12", "14"};

const std::array<QString, DisplayTargetCount> ExampleTexts = {
    QStringLiteral("Today is Oktober 10th"),
    QStringLiteral("800 days till the year 2000"),
    QStringLiteral("The moon is nearly full"),
    QStringLiteral("Okt 9th     Piet    20 years old"),
    QStringLiteral("Okt 10th    Kees   15 years old"),
    QStringLiteral("Okt 11th    Henk   31 years old")};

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
constexpr std::uint8_t BoldBit = 1;
constexpr std::uint8_t ItalicBit = 2;
constexpr std::uint8_t UnderlineBit = 4;
constexpr std::uint8_t StrikeOutBit = 8;
constexpr int StyleRowBits = BoldBit | ItalicBit;

// The example frame holds six lines of 14 points in bold and italic.
constexpr int ExampleAreaWidth = 390;
constexpr int ExampleAreaHeight = 136;

template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QFont fontOf(const ExampleFont& example, const QFont& current) {
    QFont font(current);
    font.setFamily(toQt(example.name));
    font.setBold(example.style & BoldBit);
    font.setItalic(example.style & ItalicBit);
    font.setUnderline(example.style & UnderlineBit);
    font.setStrikeOut(example.style & StrikeOutBit);
    // Qt draws no size below one point: such a typed size keeps the drawn one, as the main
    // window does; the size itself is kept as typed.
    if (example.size > 0) {
        font.setPointSize(example.size);
    }
    return font;
}

} // namespace

FontSettingsDialog::FontSettingsDialog(Settings& settings, QWidget* parent)
    : Dialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("ChangeColor"));
    setWindowTitle(QStringLiteral("Change Font"));
    setFont(msSansSerif(8));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    createControls();
    connectHandlers();
}

void FontSettingsDialog::createControls() {
    CancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton");
    OKButton = named(new QPushButton(QStringLiteral("OK"), this), "OKButton");
    ComboBox = named(new QComboBox(this), "ComboBox");

    auto* target = new QHBoxLayout;
    // Screen readers name a box after the label that leads to it.
    auto* targetLabel = named(new QLabel(QStringLiteral("Target"), this), "Label1");
    targetLabel->setBuddy(ComboBox);
    target->addWidget(targetLabel);
    target->addWidget(ComboBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    auto* form = new QVBoxLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addLayout(target);
    form->addWidget(createFontFrame());
    form->addWidget(createExampleFrame());
    form->addLayout(buttons);

    for (auto [from, to] : {std::pair<QWidget*, QWidget*>{CancelButton, OKButton},
                            {OKButton, ComboBox},
                            {ComboBox, StyleName},
                            {StyleName, StyleBox},
                            {StyleBox, SizeName},
                            {SizeName, SizeBox},
                            {SizeBox, ColorCombo}}) {
        setTabOrder(from, to);
    }
    setDefaultButtons({CancelButton, OKButton});
    setCancelButton(CancelButton);
    CancelButton->setFocus();
}

QWidget* FontSettingsDialog::createFontFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Font"), this), "GroupBox1");
    StyleName = named(new QLineEdit(frame), "StyleName");
    StyleBox = named(new PickList(frame), "StyleBox");
    SizeName = named(new QLineEdit(frame), "SizeName");
    acceptCp1252Only(SizeName);
    SizeBox = named(new PickList(frame), "SizeBox");
    ColorCombo = named(new ColorComboBox(frame), "ColorCombo");
    ColorCombo->setSortOrder(ColorComboBox::SortOrder::ByColor);
    ColorCombo->setItemHeight(16);
    // Room for all sixteen colours when dropped down.
    ColorCombo->setMaxVisibleItems(16);
    ColorCombo->setMinimumWidth(120);
    StyleBox->setFixedSize(130, 72);
    SizeBox->setFixedSize(60, 72);
    StyleName->setFixedWidth(130);
    SizeName->setFixedWidth(60);

    // Inside the group box every control would be called "Font".
    StyleName->setAccessibleName(QStringLiteral("Style"));
    StyleBox->setAccessibleName(QStringLiteral("Styles"));
    SizeName->setAccessibleName(QStringLiteral("Size"));
    SizeBox->setAccessibleName(QStringLiteral("Sizes"));

    auto* grid = new QGridLayout(frame);
    grid->addWidget(named(new QLabel(QStringLiteral("Style"), frame), "Label2"), 0, 0);
    grid->addWidget(StyleName, 1, 0);
    grid->addWidget(StyleBox, 2, 0);
    grid->addWidget(named(new QLabel(QStringLiteral("Size"), frame), "Label3"), 0, 1);
    grid->addWidget(SizeName, 1, 1);
    grid->addWidget(SizeBox, 2, 1);
    auto* colorLabel = named(new QLabel(QStringLiteral("Color"), frame), "Label4");
    colorLabel->setBuddy(ColorCombo);
    grid->addWidget(colorLabel, 1, 2, Qt::AlignRight);
    grid->addWidget(ColorCombo, 1, 3);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(2, 1);
    return frame;
}

QWidget* FontSettingsDialog::createExampleFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Example"), this), "GroupBox2");
    exampleArea_ = new QWidget(frame);
    exampleArea_->setFixedSize(ExampleAreaWidth, ExampleAreaHeight);
    const std::array<const char*, DisplayTargetCount> names = {
        "VbDatum", "VbCounter", "VbMaan", "VbYesterday", "VbToday", "VbTomorrow"};
    for (std::size_t k = 0; k < labels_.size(); ++k) {
        labels_[k] = named(new ClickLabel(QString(), exampleArea_), names[k]);
    }
    VbDatum = labels_[DateLine];
    VbCounter = labels_[CounterLine];
    VbMaan = labels_[MoonLine];
    VbYesterday = labels_[PastList];
    VbToday = labels_[TodayList];
    VbTomorrow = labels_[ComingList];
    auto* box = new QVBoxLayout(frame);
    box->addWidget(exampleArea_);
    return frame;
}

void FontSettingsDialog::connectHandlers() {
    connect(ComboBox, &QComboBox::activated, this, guarded([this] { comboBoxChange(); }));
    connect(StyleBox, &PickList::picked, this, guarded([this] { styleBoxClick(); }));
    connectDoubleClick(StyleName, [this] { styleNameDblClick(); });
    connect(SizeBox, &PickList::picked, this, guarded([this] { sizeBoxClick(); }));
    connect(SizeName, &QLineEdit::textChanged, this, guarded([this] { sizeNameChange(); }));
    connectDoubleClick(SizeName, [this] { sizeNameDblClick(); });
    connect(ColorCombo, &QComboBox::activated, this, guarded([this] { colorComboChange(); }));
    connect(VbDatum, &ClickLabel::clicked, this, guarded([this] { vbDatumClick(); }));
    connect(VbCounter, &ClickLabel::clicked, this, guarded([this] { vbCounterClick(); }));
    connect(VbMaan, &ClickLabel::clicked, this, guarded([this] { vbMaanClick(); }));
    connect(VbYesterday, &ClickLabel::clicked, this, guarded([this] { vbYesterdayClick(); }));
    connect(VbToday, &ClickLabel::clicked, this, guarded([this] { vbTodayClick(); }));
    connect(VbTomorrow, &ClickLabel::clicked, this, guarded([this] { vbTomorrowClick(); }));
    connectClosingButton(OKButton, QDialog::Accepted, [this] { okButtonClick(); });
    connectClosingButton(CancelButton, QDialog::Rejected);
}

void FontSettingsDialog::formCreate() {
    for (int k = 0; k < DisplayTargetCount; ++k) {
        if (settings_.fontNames[k].empty()) {
            settings_.fontNames[k] = DefaultFontName;
        }
        if (settings_.fontSizes[k] == 0) {
            settings_.fontSizes[k] = DefaultFontSize;
        }
    }
    ComboBox->addItems(TargetRows);
    ComboBox->setCurrentIndex(AllRow);
    StyleBox->addItems(StyleRows);
    SizeBox->addItems(SizeRows);
    for (const NamedColor& color : ColorList) {
        ColorCombo->addColor(color.name, color.value);
    }
    for (int k = 0; k < DisplayTargetCount; ++k) {
        labels_[k]->setText(ExampleTexts[k]);
        examples_[k] = {settings_.fontNames[k], settings_.fontStyles[k], settings_.fontSizes[k],
                        settings_.fontColors[k]};
        drawExample(k);
    }
}

void FontSettingsDialog::comboBoxChange() {
    if (singleTarget() >= 0) {
        showTargetFont(singleTarget());
        return;
    }
    StyleBox->setItemIndex(-1);
    SizeBox->setItemIndex(-1);
    StyleName->clear();
    SizeName->clear();
}

void FontSettingsDialog::styleBoxClick() {
    const int row = StyleBox->itemIndex();
    StyleName->setText(StyleRows[row]);
    changeSelectedTargets([this, row](int k) { setStyle(k, row); });
}

void FontSettingsDialog::styleNameDblClick() {
    if (singleTarget() >= 0 && StyleBox->itemIndex() >= 0) {
        setStyle(singleTarget(), StyleBox->itemIndex());
    }
}

void FontSettingsDialog::sizeBoxClick() {
    SizeName->setText(SizeRows[SizeBox->itemIndex()]);
    const int size = sizeNameValue();
    changeSelectedTargets([this, size](int k) { setSize(k, size); });
}

void FontSettingsDialog::sizeNameChange() {
    if (!SizeName->text().isEmpty() && singleTarget() >= 0) {
        setSize(singleTarget(), sizeNameValue());
    }
}

void FontSettingsDialog::sizeNameDblClick() {
    if (singleTarget() >= 0) {
        setSize(singleTarget(), sizeNameValue());
    }
}

void FontSettingsDialog::colorComboChange() {
    const std::int32_t color = ColorCombo->selectedColor();
    changeSelectedTargets([this, color](int k) { setColor(k, color); });
}

void FontSettingsDialog::vbDatumClick() {
    selectTargetByLabel(DateLine);
}

void FontSettingsDialog::vbCounterClick() {
    selectTargetByLabel(CounterLine);
}

void FontSettingsDialog::vbMaanClick() {
    selectTargetByLabel(MoonLine);
}

void FontSettingsDialog::vbYesterdayClick() {
    selectTargetByLabel(PastList);
}

void FontSettingsDialog::vbTodayClick() {
    selectTargetByLabel(TodayList);
}

void FontSettingsDialog::vbTomorrowClick() {
    selectTargetByLabel(ComingList);
}

void FontSettingsDialog::okButtonClick() {
    for (int k = 0; k < DisplayTargetCount; ++k) {
        settings_.fontNames[k] = DefaultFontName;
        settings_.fontStyles[k] = examples_[k].style;
        settings_.fontSizes[k] = examples_[k].size;
        settings_.fontColors[k] = examples_[k].color;
    }
}

void FontSettingsDialog::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    centreOnScreen(*this);
}

int FontSettingsDialog::singleTarget() const {
    const int row = ComboBox->currentIndex();
    return row == AllRow ? -1 : row;
}

void FontSettingsDialog::showTargetFont(int target) {
    const ExampleFont& example = examples_[target];
    if ((example.style & ~StyleRowBits) == 0) {
        StyleBox->setItemIndex(example.style);
        StyleName->setText(StyleRows[example.style]);
    }
    const QString size = QString::number(example.size);
    if (const int row = static_cast<int>(SizeRows.indexOf(size)); row >= 0) {
        SizeBox->setItemIndex(row);
    }
    SizeName->setText(size);
    ColorCombo->setSelectedColor(example.color);
}

void FontSettingsDialog::selectTargetByLabel(int target) {
    ComboBox->setCurrentIndex(target);
    showTargetFont(target);
}

void FontSettingsDialog::setStyle(int target, int style) {
    examples_[target].style = static_cast<std::uint8_t>(style);
    drawExample(target);
}

void FontSettingsDialog::setSize(int target, int size) {
    examples_[target].size = size;
    drawExample(target);
}

void FontSettingsDialog::setColor(int target, std::int32_t color) {
    examples_[target].color = color;
    drawExample(target);
}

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
    QLabel* label = labels_[target];
    label->setFont(fontOf(examples_[target], label->font()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(examples_[target].color));
    label->setPalette(palette);
    stackExamples();
}

// Each line is as high as its font needs; lines beyond the frame are cut off.
void FontSettingsDialog::stackExamples() {
    int top = 0;
    for (QLabel* label : labels_) {
        const int height = label->sizeHint().height();
        label->setGeometry(0, top, exampleArea_->width(), height);
        top += height;
    }
}

int FontSettingsDialog::sizeNameValue() const {
    return strToInt(cp1252Text(SizeName));
}

void showFontDialog(Settings& settings, QWidget* parent) {
    FontSettingsDialog dialog(settings, parent);
    runGuarded([&dialog] { dialog.formCreate(); });
    showModal(dialog);
}

} // namespace fenra
