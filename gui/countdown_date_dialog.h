// The countdown date dialog: the date the countdown line counts down to, its title and whether
// the tray flag turns on that day.
#pragma once

#include "data/settings.h"
#include "widgets/dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fenra {

class TUpDown;

class CountdownDateDialog final : public Dialog {
    Q_OBJECT
public:
    /// Edits countdownDate, countdownTitle and countdownDateOn of `settings` in place.
    explicit CountdownDateDialog(Settings& settings, QWidget* parent = nullptr);

    /// Fills the controls from the settings; an unreadable date leaves them as designed.
    void formCreate();
    /// Lowers the day to the chosen month's maximum.
    void limitDayToMonth();

    void dayEditChange();
    void monthCBChange();
    void cTurnOnCounterDateClick();
    void okButtonClick();

    QLabel* Label4;
    QLineEdit* DayEdit;
    TUpDown* DayUD;
    QComboBox* MonthCB;
    QLineEdit* YearEdit;
    TUpDown* YearUD;
    QLineEdit* TitleEdit;
    QCheckBox* CTurnOnCounterDate;
    QPushButton* OkButton;
    QPushButton* CancelButton;

private:
    void createControls();
    void connectHandlers();

    Settings& settings_;
};

/// Creates the dialog, shows it modally and destroys it.
void showCountdownDateDialog(Settings& settings, QWidget* parent = nullptr);

} // namespace fenra
