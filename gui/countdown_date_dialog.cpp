/*
 * Edits the countdown date, its title and the choice to turn the flag on that day, reading from
 * and writing to the caller's Settings. showCountdownDateDialog() constructs the dialog, has
 * loadSettings() fill the controls and then runs it modally. Typing a day and picking a month both
 * end in limitDayToMonth(), so the two fields agree in whatever order they are filled. Accepting
 * stores the date and title; the flag choice is stored at the moment the box is toggled.
 */
#include "gui/countdown_date_dialog.h"

#include "core/conversion.h"
#include "data/counter_date.h"
#include "widgets/cp1252_validator.h"
#include "widgets/dialog_font.h"
#include "widgets/guard.h"
#include "widgets/modal.h"
#include "widgets/number_field.h"
#include "widgets/text.h"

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

QLabel* addLabel(QWidget* owner, const QString& caption) {
    auto* label = new QLabel(caption, owner);
    QFont font = msSansSerif(8);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// `maximum` bounds the value and `maxLength` the characters typed, so the two must fit together:
// 31 needs 2 characters, 9999 needs 4.
NumberField* addNumberField(QWidget* owner, int maximum, int maxLength, int width) {
    auto* number = new NumberField(0, maximum, owner);
    QLineEdit* field = number->lineEdit();
    field->setMaxLength(maxLength);
    acceptCp1252Only(field);
    field->setText(QStringLiteral("0"));
    field->setFixedWidth(width);
    return number;
}

} // namespace

CountdownDateDialog::CountdownDateDialog(Settings& settings, QWidget* parent)
    : Dialog(parent), m_settings(settings) {
    setWindowTitle(QStringLiteral("Choose date"));
    setFont(msSansSerif(8));
    createControls();
    // Must follow createControls(), which sets the pointers that the connections use.
    connectControls();
    move(DesignLeft, DesignTop);
}

void CountdownDateDialog::createControls() {
    QLabel* prompt =
        addLabel(this, QStringLiteral("Choose a date you want Fenra to count down to"));
    prompt->setWordWrap(true);

    // 31 is the bound for any month; the chosen month's own limit is applied by limitDayToMonth().
    m_dayField = addNumberField(this, 31, 2, 32);
    m_monthBox = new QComboBox(this);
    // Rows 0 to 11 stand for months 1 to 12, and both the day limit and the stored date count on
    // it, so the names cannot be sorted or moved.
    m_monthBox->addItems({"Januari", "Februari", "March", "April", "May", "June", "July", "August",
                          "September", "October", "November", "December"});
    m_monthBox->setMaxVisibleItems(12);
    // Row -1 means no month, a state that the limiting and storing steps both handle.
    m_monthBox->setCurrentIndex(-1);
    m_yearField = addNumberField(this, 9999, 4, 48);
    m_titleField = new QLineEdit(this);
    acceptCp1252Only(m_titleField);
    m_dayField->setAccessibleNames(QStringLiteral("Day"));
    m_yearField->setAccessibleNames(QStringLiteral("Year"));
    m_titleField->setAccessibleName(QStringLiteral("Title"));
    m_turnFlagBox = new QCheckBox(QStringLiteral("Turn flag on this day"), this);
    m_okButton = new QPushButton(QStringLiteral("Ok"), this);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(prompt, 0, 0, 1, 2);
    grid->addWidget(addLabel(this, QStringLiteral("Day:")), 1, 0);
    grid->addWidget(m_dayField, 1, 1, Qt::AlignLeft);
    QLabel* monthLabel = addLabel(this, QStringLiteral("Month:"));
    monthLabel->setBuddy(m_monthBox);
    grid->addWidget(monthLabel, 2, 0);
    grid->addWidget(m_monthBox, 2, 1);
    grid->addWidget(addLabel(this, QStringLiteral("Year:")), 3, 0);
    grid->addWidget(m_yearField, 3, 1, Qt::AlignLeft);
    grid->addWidget(addLabel(this, QStringLiteral("Title:")), 4, 0);
    grid->addWidget(m_titleField, 4, 1);
    grid->addWidget(m_turnFlagBox, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    grid->addLayout(buttons, 6, 0, 1, 2);

    setDefaultButtons({m_okButton});
    m_dayField->lineEdit()->setFocus();
}

void CountdownDateDialog::connectControls() {
    // This signal comes for text set by code as well as for typing, so loadSettings() has its day
    // checked too. A day lowered by the check sends it once more, and that pass changes nothing.
    connect(m_dayField->lineEdit(), &QLineEdit::textChanged, this,
            guarded([this] { limitTypedDay(); }));
    // Unlike currentIndexChanged, activated is sent for the user's choice alone, so setting the
    // month in loadSettings() does not start a check.
    connect(m_monthBox, &QComboBox::activated, this, guarded([this] { limitDayToChosenMonth(); }));
    connect(m_turnFlagBox, &QCheckBox::toggled, this, guarded([this] { storeFlagChoice(); }));
    connectClosingButton(m_okButton, QDialog::Accepted, [this] { storeDateAndTitle(); });
    connectClosingButton(m_cancelButton, QDialog::Rejected);
}

void CountdownDateDialog::loadSettings() {
    const CounterDateTexts texts = splitCounterDate(m_settings.countdownDate);
    // The numbers are all worked out before the first control is set, so a text that makes a
    // conversion throw cannot leave the dialog half filled.
    const int day = strToInt(texts.day);
    const int month = strToInt(texts.month);
    const int year = strToInt(texts.year);
    // The month comes first so that filling the day lowers a day beyond the month's end.
    m_monthBox->setCurrentIndex(month >= 1 && month <= 12 ? month - 1 : -1);
    // With February already chosen, a stored day of 31 is lowered to 29 here by way of
    // textChanged.
    m_dayField->setValue(day);
    m_yearField->setValue(year);
    m_titleField->setText(toQt(m_settings.countdownTitle));
    // If this changes the box, storeFlagChoice() runs and stores the same value again.
    m_turnFlagBox->setChecked(m_settings.countdownDateOn);
}

void CountdownDateDialog::limitDayToMonth() {
    const int row = m_monthBox->currentIndex();
    // The return keeps -1 from being cast to a huge std::size_t and used as an index.
    if (row < 0) {
        return;
    }
    const int maximum = MonthMaximumDay[static_cast<std::size_t>(row)];
    // A day within the month is left alone: going from March to June turns 31 into 30, but going
    // back does not restore it.
    if (m_dayField->value() > maximum) {
        m_dayField->setValue(maximum);
    }
}

void CountdownDateDialog::limitTypedDay() {
    if (m_monthBox->currentIndex() >= 0) {
        limitDayToMonth();
    }
}

void CountdownDateDialog::limitDayToChosenMonth() {
    // A day of 0 is below any month's limit, so there is nothing to do.
    if (m_dayField->value() > 0) {
        limitDayToMonth();
    }
}

void CountdownDateDialog::storeFlagChoice() {
    m_settings.countdownDateOn = m_turnFlagBox->isChecked();
}

void CountdownDateDialog::storeDateAndTitle() {
    // Adding 1 turns the row into the month's number and makes 0 of "none chosen", a value that
    // loadSettings() maps back to row -1. The year is handed over as typed text.
    m_settings.countdownDate = composeCounterDate(
        m_dayField->value(), m_monthBox->currentIndex() + 1, cp1252Text(m_yearField->lineEdit()));
    m_settings.countdownTitle = cp1252Text(m_titleField);
}

// `settings` is held by reference and changed in place, so the caller sees the result without a
// return value.
void showCountdownDateDialog(Settings& settings, QWidget* parent) {
    CountdownDateDialog dialog(settings, parent);
    // The dialog is filled only once its controls are connected, because the day's limit depends
    // on those connections.
    runGuarded([&dialog] { dialog.loadSettings(); });
    showModal(dialog);
}

} // namespace fenra
