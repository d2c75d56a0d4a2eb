// What the View settings dialog does when it opens and when its controls are used.
#include "gui/view_settings_dialog.h"

#include "core/conversion.h"
#include "data/sound_file_name.h"
#include "gui/countdown_date_dialog.h"
#include "widgets/cp1252_validator.h"
#include "widgets/guard.h"
#include "widgets/messages.h"
#include "widgets/text.h"
#include "widgets/up_down.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace fenra {

namespace {
constexpr const char* Year2000Date = "01-01-2000";
}

// Setting a tick or a choice runs its handler, as a user's click would.
void ViewSettingsDialog::formCreate() {
    AheadUpDown->setPosition(settings_.lookForward);
    PastUpDown->setPosition(settings_.lookBack);
    Cmenu->setChecked(settings_.showMenuBar);
    CCounter->setChecked(settings_.showCountdown);
    CMoon->setChecked(settings_.showMoon);
    CDate->setChecked(settings_.showDate);
    CBday->setChecked(settings_.showBirthdays);
    CAge->setChecked(settings_.showAge);
    CMoonShort->setEnabled(settings_.showMoon);
    CDateShort->setEnabled(settings_.showDate);
    CMoonShort->setChecked(settings_.shortMoon);
    CDateShort->setChecked(settings_.shortDate);
    CInTrayBar->setChecked(settings_.showTrayIcon);
    CHideBDays->setEnabled(settings_.showTrayIcon);
    CHideBDays->setChecked(settings_.hideToTrayAtStart);
    SecondsEdit->setEnabled(settings_.showTrayIcon && settings_.hideToTrayAtStart);
    SecondsUpDown->setPosition(settings_.trayAfterSeconds);
    DaysUpDown->setPosition(settings_.flagDaysBefore);
    CPlaySound->setChecked(settings_.playSound);
    soundlabel->setText(toQt(stripPath(settings_.soundFile)));
    runtil2000->setEnabled(settings_.showCountdown);
    rother->setEnabled(settings_.showCountdown);
    if (settings_.countdownDate == Year2000Date) {
        runtil2000->setChecked(true);
    } else {
        rother->setChecked(true);
    }
    CNotifications->setChecked(desktop_.Notifications);
    CStartAtLogin->setChecked(desktop_.StartAtLogin);
}

// A failing step leaves it and the later settings as they were.
void ViewSettingsDialog::okButtonClick() {
    settings_.lookForward = strToInt(cp1252Text(AheadEdit));
    settings_.lookBack = strToInt(cp1252Text(PastEdit));
    settings_.showMenuBar = Cmenu->isChecked();
    settings_.showDate = CDate->isChecked();
    settings_.shortDate = CDateShort->isChecked();
    settings_.showCountdown = CCounter->isChecked();
    settings_.showMoon = CMoon->isChecked();
    settings_.shortMoon = CMoonShort->isChecked();
    settings_.showBirthdays = CBday->isChecked();
    settings_.showAge = CAge->isChecked();
    settings_.showTrayIcon = CInTrayBar->isChecked();
    settings_.hideToTrayAtStart = CHideBDays->isChecked();
    settings_.trayAfterSeconds = strToInt(cp1252Text(SecondsEdit));
    settings_.flagDaysBefore = strToInt(cp1252Text(DaysEdit));
    settings_.playSound = CPlaySound->isChecked();
    desktop_.Notifications = CNotifications->isChecked();
    desktop_.StartAtLogin = CStartAtLogin->isChecked();
}

void ViewSettingsDialog::cDateClick() {
    CDateShort->setEnabled(CDate->isChecked());
}

void ViewSettingsDialog::cMoonClick() {
    CMoonShort->setEnabled(CMoon->isChecked());
}

void ViewSettingsDialog::cCounterClick() {
    runtil2000->setEnabled(CCounter->isChecked());
    rother->setEnabled(CCounter->isChecked());
}

void ViewSettingsDialog::cInTrayBarClick() {
    CHideBDays->setEnabled(CInTrayBar->isChecked());
    SecondsEdit->setEnabled(CInTrayBar->isChecked() && CHideBDays->isChecked());
}

void ViewSettingsDialog::cHideBDaysClick() {
    SecondsEdit->setEnabled(CHideBDays->isChecked());
}

void ViewSettingsDialog::cPlaySoundClick() {
    soundlabel->setEnabled(CPlaySound->isChecked());
    testbut->setEnabled(CPlaySound->isChecked());
}

// Only non-negative whole numbers stay; anything else turns back into the last one.
void ViewSettingsDialog::secondsEditChange() {
    const auto typed = tryStrToInt(cp1252Text(SecondsEdit));
    if (typed && *typed >= 0) {
        LastSecondsValue = *typed;
    }
    const QString accepted = QString::number(LastSecondsValue);
    if (SecondsEdit->text() != accepted) {
        SecondsEdit->setText(accepted);
    }
}

// A cancelled file dialog offers the file confirmed last in this opening again.
void ViewSettingsDialog::selectbutClick() {
    OpenDialog.execute();
    const std::optional<std::string> chosen = fromQt(OpenDialog.FileName);
    if (chosen && isAcceptableSoundFile(*chosen)) {
        CPlaySound->setChecked(true);
        testbut->setEnabled(true);
        settings_.soundFile = *chosen;
        soundlabel->setText(toQt(stripPath(*chosen)));
        return;
    }
    showMessage(QStringLiteral("Can`t play this file. Please choose a soundfile"));
    soundlabel->setText(toQt(stripPath(settings_.soundFile)));
}

void ViewSettingsDialog::testbutClick() {
    if (settings_.soundFile.empty()) {
        showMessage(QStringLiteral("No file selected. Please select a file first"));
        return;
    }
    Player.setFileName(toQt(settings_.soundFile));
    Player.open();
    Player.play();
}

void ViewSettingsDialog::runtil2000Click() {
    settings_.countdownDate = Year2000Date;
    settings_.countdownTitle = "the year 2000";
    settings_.countdownDateOn = true;
}

void ViewSettingsDialog::rotherClick() {
    // Once the button has taken the double click as its press. Its release then reaches the
    // countdown dialog, not the button: left down, the button would take the first Esc.
    QTimer::singleShot(0, this, guarded([this] {
                           rother->setDown(false);
                           showCountdownDateDialog(settings_, this);
                       }));
}

} // namespace fenra
