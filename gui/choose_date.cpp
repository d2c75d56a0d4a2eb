/*
 * Asks for a date to count down to, a title and whether the flag is turned on that day, and works
 * directly on the Settings object it is given. ShowCountdownDateDialog() builds the form, fills it
 * through FormCreate() and then shows it. A change of the day or the month leads to
 * LimitDayToMonth(), which keeps the day within the month. The date and title are written by the
 * Ok button's step, while the check box writes its setting as soon as it is toggled.
 */
#include "gui/choose_date.h"

#include "data/counter_date.h"
#include "widgets/field_with_arrows.h"
#include "core/conversion.h"
#include "widgets/cp1252_validator.h"
#include "widgets/dialog_font.h"
#include "widgets/guard.h"
#include "widgets/modal.h"
#include "widgets/text.h"
#include "widgets/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace fenra {

namespace {

constexpr int DesignLeft = 285;
constexpr int DesignTop = 220;

// February always allows the 29th, whatever the year.
constexpr std::array<int, 12> MonthMaximumDay = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

QLabel* addLabel(QWidget* owner, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, owner);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = MsSansSerif(8);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A `maxLength` of 0 leaves the line edit's own limit in place, as for the title.
QLineEdit* addField(QWidget* owner, const char* name, int maxLength) {
    auto* field = new QLineEdit(owner);
    field->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0) {
        field->setMaxLength(maxLength);
    }
    // The year and title are read back through Cp1252Text(), so other characters are kept out
    // while typing.
    AcceptCp1252Only(field);
    return field;
}

} // namespace

TChooseDateForm::TChooseDateForm(Settings& settings, QWidget* parent)
    : TFormBase(parent), settings_(settings) {
    setObjectName(QStringLiteral("ChooseDateForm"));
    setWindowTitle(QStringLiteral("Choose date"));
    setFont(MsSansSerif(8));
    createControls();
    // The connections use the controls' pointers, so the controls must exist first.
    connectHandlers();
    move(DesignLeft, DesignTop);
}

void TChooseDateForm::createControls() {
    Label4 =
        addLabel(this, "Label4", QStringLiteral("Choose a date you want Fenra to count down to"));
    Label4->setWordWrap(true);

    DayEdit = addField(this, "DayEdit", 2);
    DayEdit->setText(QStringLiteral("0"));
    DayEdit->setFixedWidth(32);
    // The arrows' range reaches 31 whatever the month; LimitDayToMonth() does the narrowing.
    DayUD = new TUpDown(DayEdit, 0, 31, this);
    DayUD->setObjectName(QStringLiteral("DayUD"));

    MonthCB = new QComboBox(this);
    MonthCB->setObjectName(QStringLiteral("MonthCB"));
    // The order matters: a row is the month's number less one, both as the index into
    // MonthMaximumDay and when the date is composed.
    MonthCB->addItems({"Januari", "Februari", "March", "April", "May", "June", "July", "August",
                       "September", "October", "November", "December"});
    MonthCB->setMaxVisibleItems(12);
    // No month is chosen at first, and without one the day is not limited.
    MonthCB->setCurrentIndex(-1);

    YearEdit = addField(this, "YearEdit", 4);
    YearEdit->setText(QStringLiteral("0"));
    YearEdit->setFixedWidth(48);
    YearUD = new TUpDown(YearEdit, 0, 9999, this);
    YearUD->setObjectName(QStringLiteral("YearUD"));

    TitleEdit = addField(this, "TitleEdit", 0);
    DayUD->SetAccessibleNames(QStringLiteral("Day"));
    YearUD->SetAccessibleNames(QStringLiteral("Year"));
    TitleEdit->setAccessibleName(QStringLiteral("Title"));
    CTurnOnCounterDate = new QCheckBox(QStringLiteral("Turn flag on this day"), this);
    CTurnOnCounterDate->setObjectName(QStringLiteral("CTurnOnCounterDate"));
    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label4, 0, 0, 1, 2);
    grid->addWidget(addLabel(this, "Label1", QStringLiteral("Day:")), 1, 0);
    grid->addWidget(FieldWithArrows(this, DayEdit, DayUD), 1, 1, Qt::AlignLeft);
    QLabel* monthLabel = addLabel(this, "Label2", QStringLiteral("Month:"));
    monthLabel->setBuddy(MonthCB);
    grid->addWidget(monthLabel, 2, 0);
    grid->addWidget(MonthCB, 2, 1);
    grid->addWidget(addLabel(this, "Label3", QStringLiteral("Year:")), 3, 0);
    grid->addWidget(FieldWithArrows(this, YearEdit, YearUD), 3, 1, Qt::AlignLeft);
    grid->addWidget(addLabel(this, "Label5", QStringLiteral("Title:")), 4, 0);
    grid->addWidget(TitleEdit, 4, 1);
    grid->addWidget(CTurnOnCounterDate, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    grid->addLayout(buttons, 6, 0, 1, 2);

    SetDefaultButtons({OkButton});
    DayEdit->setFocus();
}

void TChooseDateForm::connectHandlers() {
    // textChanged also comes when code sets the text, so lowering the day leads back here; the
    // second pass finds the day within the limit and ends.
    connect(DayEdit, &QLineEdit::textChanged, this, Guarded([this] { DayEditChange(); }));
    // activated comes only when the user picks a row, not from setCurrentIndex(), so filling the
    // form does not pass through this handler.
    connect(MonthCB, &QComboBox::activated, this, Guarded([this] { MonthCBChange(); }));
    connect(CTurnOnCounterDate, &QCheckBox::toggled, this,
            Guarded([this] { CTurnOnCounterDateClick(); }));
    // Cancel below is given no step of its own, so it leaves the date and title in the settings as
    // they were.
    ConnectClosingButton(OkButton, QDialog::Accepted, [this] { OkButtonClick(); });
    ConnectClosingButton(CancelButton, QDialog::Rejected);
}

void TChooseDateForm::FormCreate() {
    const CounterDateTexts texts = SplitCounterDate(settings_.CounterDate);
    // All three texts are converted before a control is touched, so a conversion that throws
    // leaves the controls with their starting values.
    const int day = StrToInt(texts.day);
    const int month = StrToInt(texts.month);
    const int year = StrToInt(texts.year);
    // The month comes first so that filling the day lowers a day beyond the month's end.
    MonthCB->setCurrentIndex(month >= 1 && month <= 12 ? month - 1 : -1);
    DayUD->SetPosition(day);
    YearUD->SetPosition(year);
    TitleEdit->setText(ToQt(settings_.CounterTitle));
    // toggled comes only if the state changes, and the handler then writes back the value just
    // read.
    CTurnOnCounterDate->setChecked(settings_.CounterDateOn);
}

void TChooseDateForm::LimitDayToMonth() {
    const int row = MonthCB->currentIndex();
    // Without a chosen month the row is -1, which must not reach the array index below.
    if (row < 0) {
        return;
    }
    const int maximum = MonthMaximumDay[static_cast<std::size_t>(row)];
    // The day is only ever lowered: with April chosen (row 3, maximum 30) a 31 becomes 30, while a
    // 12 stays.
    if (DayUD->Position() > maximum) {
        DayUD->SetPosition(maximum);
    }
}

void TChooseDateForm::DayEditChange() {
    if (MonthCB->currentIndex() >= 0) {
        LimitDayToMonth();
    }
}

void TChooseDateForm::MonthCBChange() {
    // A day of 0 has nothing to lower, whichever month is picked.
    if (DayUD->Position() > 0) {
        LimitDayToMonth();
    }
}

void TChooseDateForm::CTurnOnCounterDateClick() {
    settings_.CounterDateOn = CTurnOnCounterDate->isChecked();
}

void TChooseDateForm::OkButtonClick() {
    // The month goes in as 1 to 12, or as 0 when none is chosen (-1 + 1), which FormCreate() shows
    // as no month again. The year is passed as the text typed, not as a number.
    settings_.CounterDate =
        ComposeCounterDate(DayUD->Position(), MonthCB->currentIndex() + 1, Cp1252Text(YearEdit));
    settings_.CounterTitle = Cp1252Text(TitleEdit);
}

void ShowCountdownDateDialog(Settings& settings, QWidget* parent) {
    TChooseDateForm dialog(settings, parent);
    // Filling comes after the constructor has connected the handlers, since the day is limited
    // through them.
    RunGuarded([&dialog] { dialog.FormCreate(); });
    ShowModal(dialog);
}

} // namespace fenra
