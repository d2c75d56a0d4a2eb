// The countdown date dialog: the date the countdown line counts down to, its title and whether
// the tray flag turns on that day.
#pragma once

#include "data/settings.h"
#include "widgets/dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace fenra {

class NumberField;

class CountdownDateDialog final : public Dialog {
    Q_OBJECT
public:
    /// Edits countdownDate, countdownTitle and countdownDateOn of `settings` in place.
    explicit CountdownDateDialog(Settings& settings, QWidget* parent = nullptr);

    /// Fills the controls from the settings; an unreadable date leaves them as designed.
    void loadSettings();

private:
    void createControls();
    void connectControls();

    /// Lowers the day to the chosen month's maximum.
    void limitDayToMonth();
    void limitTypedDay();
    void limitDayToChosenMonth();
    void storeFlagChoice();
    void storeDateAndTitle();

    Settings& m_settings;
    NumberField* m_dayField;
    QComboBox* m_monthBox;
    NumberField* m_yearField;
    QLineEdit* m_titleField;
    QCheckBox* m_turnFlagBox;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

/// Creates the dialog, shows it modally and destroys it.
void showCountdownDateDialog(Settings& settings, QWidget* parent = nullptr);

} // namespace fenra
