// The View settings dialog: what the main window shows, how far it looks, the tray behaviour
// and the birthday sound; and the settings of the Linux desktop.
#pragma once

#include "data/settings.h"
#include "desktop/sound_player.h"
#include "gui/desktop_choices.h"
#include "widgets/dialog.h"
#include "widgets/open_file_dialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace fenra {

class NumberField;

class ViewSettingsDialog final : public Dialog {
    Q_OBJECT
public:
    /// Edits `settings` in place: most on OK, the sound file and the countdown at once;
    /// `desktop` on OK.
    ViewSettingsDialog(Settings& settings, DesktopChoices& desktop, QWidget* parent = nullptr);

    /// Shows the settings in the controls. Setting a tick or a choice has the effect of a
    /// user's click.
    void loadSettings();

    /// What the test button plays.
    const SoundPlayer& soundPlayer() const { return m_player; }

private:
    QGroupBox* createViewFrame();
    QGroupBox* createTrayFrame();
    QGroupBox* createDaysFrame();
    QGroupBox* createSoundFrame();
    QGroupBox* createDesktopFrame();
    void connectControls();

    void storeSettings();
    void enableShortDate();
    void enableShortMoon();
    void enableCountdownChoices();
    void enableHideAtStart();
    void enableHideAfterField();
    void enableSoundTest();
    void enableNotifyChoices();
    void refuseStartAtLoginWhereItCannot();
    void keepSecondsWhole();
    void chooseSoundFile();
    void testSound();
    void countUntilYear2000();
    void chooseCountdownDate();

    Settings& m_settings;
    DesktopChoices& m_desktop;

    QCheckBox* m_menuBarBox;
    QCheckBox* m_dateBox;
    QCheckBox* m_shortDateBox;
    QCheckBox* m_countdownBox;
    QRadioButton* m_year2000Choice;
    QRadioButton* m_otherDateChoice;
    QCheckBox* m_moonBox;
    QCheckBox* m_shortMoonBox;
    QCheckBox* m_birthdaysBox;
    QCheckBox* m_ageBox;

    QCheckBox* m_trayIconBox;
    QCheckBox* m_hideAtStartBox;
    NumberField* m_hideAfterField;
    NumberField* m_flagDaysField;

    NumberField* m_lookAheadField;
    NumberField* m_lookBackField;

    QCheckBox* m_playSoundBox;
    QLabel* m_soundFileLabel;
    QPushButton* m_chooseSoundButton;
    QPushButton* m_testSoundButton;
    SoundPlayer m_player;
    OpenFileDialog m_soundFileDialog;

    QCheckBox* m_notificationsBox;
    QTimeEdit* m_notifyTimeField;
    QLineEdit* m_daysBeforeField;
    QCheckBox* m_startAtLoginBox;
    QCheckBox* m_gnomeAddressBooksBox;

    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

/// Creates the dialog, shows it modally and destroys it.
void showViewDialog(Settings& settings, DesktopChoices& desktop, QWidget* parent = nullptr);

} // namespace fenra
