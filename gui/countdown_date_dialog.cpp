#include "gui/countdown_date_dialog.h"

#include "core/conversion.h"
#include "data/counter_date.h"
#include "widgets/cp1252_validator.h"
#include "widgets/dialog_font.h"
#include "widgets/field_with_arrows.h"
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
    QFont font = msSansSerif(8);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLineEdit* addField(QWidget* owner, const char* name, int maxLength) {
    auto* field = new QLineEdit(owner);
    field->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0) {
        field->setMaxLength(maxLength);
    }
    acceptCp1252Only(field);
    return field;
}

} // namespace

CountdownDateDialog::CountdownDateDialog(Settings& settings, QWidget* parent)
    : Dialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("ChooseDateForm"));
    setWindowTitle(QStringLiteral("Choose date"));
    setFont(msSansSerif(8));
    createControls();
    connectHandlers();
    move(DesignLeft, DesignTop);
}

void CountdownDateDialog::createControls() {
    Label4 =
        addLabel(this, "Label4", QStringLiteral("Choose a date you want Fenra to count down to"));
    Label4->setWordWrap(true);

    DayEdit = addField(this, "DayEdit", 2);
    DayEdit->setText(QStringLiteral("0"));
    DayEdit->setFixedWidth(32);
    DayUD = new TUpDown(DayEdit, 0, 31, this);
    DayUD->setObjectName(QStringLiteral("DayUD"));

    MonthCB = new QComboBox(this);
    MonthCB->setObjectName(QStringLiteral("MonthCB"));
    MonthCB->addItems({"Januari", "Februari", "March", "April", "May", "June", "July", "August",
                       "September", "October", "November", "December"});
    MonthCB->setMaxVisibleItems(12);
    MonthCB->setCurrentIndex(-1);

    YearEdit = addField(this, "YearEdit", 4);
    YearEdit->setText(QStringLiteral("0"));
    YearEdit->setFixedWidth(48);
    YearUD = new TUpDown(YearEdit, 0, 9999, this);
    YearUD->setObjectName(QStringLiteral("YearUD"));

    TitleEdit = addField(this, "TitleEdit", 0);
    DayUD->setAccessibleNames(QStringLiteral("Day"));
    YearUD->setAccessibleNames(QStringLiteral("Year"));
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
    grid->addWidget(fieldWithArrows(this, DayEdit, DayUD), 1, 1, Qt::AlignLeft);
    QLabel* monthLabel = addLabel(this, "Label2", QStringLiteral("Month:"));
    monthLabel->setBuddy(MonthCB);
    grid->addWidget(monthLabel, 2, 0);
    grid->addWidget(MonthCB, 2, 1);
    grid->addWidget(addLabel(this, "Label3", QStringLiteral("Year:")), 3, 0);
    grid->addWidget(fieldWithArrows(this, YearEdit, YearUD), 3, 1, Qt::AlignLeft);
    grid->addWidget(addLabel(this, "Label5", QStringLiteral("Title:")), 4, 0);
    grid->addWidget(TitleEdit, 4, 1);
    grid->addWidget(CTurnOnCounterDate, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    grid->addLayout(buttons, 6, 0, 1, 2);

    setDefaultButtons({OkButton});
    DayEdit->setFocus();
}

void CountdownDateDialog::connectHandlers() {
    connect(DayEdit, &QLineEdit::textChanged, this, guarded([this] { dayEditChange(); }));
    connect(MonthCB, &QComboBox::activated, this, guarded([this] { monthCBChange(); }));
    connect(CTurnOnCounterDate, &QCheckBox::toggled, this,
            guarded([this] { cTurnOnCounterDateClick(); }));
    connectClosingButton(OkButton, QDialog::Accepted, [this] { okButtonClick(); });
    connectClosingButton(CancelButton, QDialog::Rejected);
}

void CountdownDateDialog::formCreate() {
    const CounterDateTexts texts = splitCounterDate(settings_.countdownDate);
    const int day = strToInt(texts.day);
    const int month = strToInt(texts.month);
    const int year = strToInt(texts.year);
    // The month comes first so that filling the day lowers a day beyond the month's end.
    MonthCB->setCurrentIndex(month >= 1 && month <= 12 ? month - 1 : -1);
    DayUD->setPosition(day);
    YearUD->setPosition(year);
    TitleEdit->setText(toQt(settings_.countdownTitle));
    CTurnOnCounterDate->setChecked(settings_.countdownDateOn);
}

void CountdownDateDialog::limitDayToMonth() {
    const int row = MonthCB->currentIndex();
    if (row < 0) {
        return;
    }
    const int maximum = MonthMaximumDay[static_cast<std::size_t>(row)];
    if (DayUD->Position() > maximum) {
        DayUD->setPosition(maximum);
    }
}

void CountdownDateDialog::dayEditChange() {
    if (MonthCB->currentIndex() >= 0) {
        limitDayToMonth();
    }
}

void CountdownDateDialog::monthCBChange() {
    if (DayUD->Position() > 0) {
        limitDayToMonth();
    }
}

void CountdownDateDialog::cTurnOnCounterDateClick() {
    settings_.countdownDateOn = CTurnOnCounterDate->isChecked();
}

void CountdownDateDialog::okButtonClick() {
    settings_.countdownDate =
        composeCounterDate(DayUD->Position(), MonthCB->currentIndex() + 1, cp1252Text(YearEdit));
    settings_.countdownTitle = cp1252Text(TitleEdit);
}

void showCountdownDateDialog(Settings& settings, QWidget* parent) {
    CountdownDateDialog dialog(settings, parent);
    runGuarded([&dialog] { dialog.formCreate(); });
    showModal(dialog);
}

} // namespace fenra
