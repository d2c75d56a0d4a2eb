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

namespace fenra {

class TUpDown;

class ViewSettingsDialog final : public Dialog {
    Q_OBJECT
public:
    /// Edits `settings` in place: most on OK, the sound file and the countdown at once;
    /// `desktop` on OK.
    ViewSettingsDialog(Settings& settings, DesktopChoices& desktop, QWidget* parent = nullptr);

    /// The last value the seconds field accepted; lives as long as the program.
    static int LastSecondsValue;

    void formCreate();
    void okButtonClick();
    void cDateClick();
    void cMoonClick();
    void cCounterClick();
    void cInTrayBarClick();
    void cHideBDaysClick();
    void cPlaySoundClick();
    void secondsEditChange();
    void selectbutClick();
    void testbutClick();
    void runtil2000Click();
    void rotherClick();

    QGroupBox* GroupBox1;
    QCheckBox* Cmenu;
    QCheckBox* CDate;
    QCheckBox* CDateShort;
    QCheckBox* CCounter;
    QRadioButton* runtil2000;
    QRadioButton* rother;
    QCheckBox* CMoon;
    QCheckBox* CMoonShort;
    QCheckBox* CBday;
    QCheckBox* CAge;

    QGroupBox* GroupBox2;
    QCheckBox* CInTrayBar;
    QCheckBox* CHideBDays;
    QLineEdit* SecondsEdit;
    TUpDown* SecondsUpDown;
    QLineEdit* DaysEdit;
    TUpDown* DaysUpDown;

    QGroupBox* GroupBox3;
    QLineEdit* AheadEdit;
    TUpDown* AheadUpDown;
    QLineEdit* PastEdit;
    TUpDown* PastUpDown;

    QGroupBox* GroupBox4;
    QCheckBox* CPlaySound;
    QLabel* soundlabel;
    QPushButton* selectbut;
    QPushButton* testbut;
    SoundPlayer Player;

    QGroupBox* GroupBox5;
    QCheckBox* CNotifications;
    QCheckBox* CStartAtLogin;

    QPushButton* OKButton;
    QPushButton* CancelButton;
    OpenFileDialog OpenDialog;

private:
    QGroupBox* createViewFrame();
    QGroupBox* createTrayFrame();
    QGroupBox* createDaysFrame();
    QGroupBox* createSoundFrame();
    QGroupBox* createDesktopFrame();
    void connectHandlers();

    Settings& settings_;
    DesktopChoices& desktop_;
};

/// Creates the dialog, shows it modally and destroys it.
void showViewDialog(Settings& settings, DesktopChoices& desktop, QWidget* parent = nullptr);

} // namespace fenra
