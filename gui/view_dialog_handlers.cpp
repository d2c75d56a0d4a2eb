// What the View settings dialog does when it opens and when its controls are used.
#include "gui/view_dialog.h"

#include "core/conversion.h"
#include "data/sound_file_name.h"
#include "gui/choose_date.h"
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
void TDays::formCreate() {
    AheadUpDown->setPosition(settings_.LookForward);
    PastUpDown->setPosition(settings_.LookBack);
    Cmenu->setChecked(settings_.ShowMenu);
    CCounter->setChecked(settings_.ShowCounter);
    CMoon->setChecked(settings_.ShowMoon);
    CDate->setChecked(settings_.ShowDate);
    CBday->setChecked(settings_.ShowBirthdays);
    CAge->setChecked(settings_.ShowAge);
    CMoonShort->setEnabled(settings_.ShowMoon);
    CDateShort->setEnabled(settings_.ShowDate);
    CMoonShort->setChecked(settings_.MoonShort);
    CDateShort->setChecked(settings_.DateShort);
    CInTrayBar->setChecked(settings_.InTrayBar);
    CHideBDays->setEnabled(settings_.InTrayBar);
    CHideBDays->setChecked(settings_.HideBirthdays);
    SecondsEdit->setEnabled(settings_.InTrayBar && settings_.HideBirthdays);
    SecondsUpDown->setPosition(settings_.TraySeconds);
    DaysUpDown->setPosition(settings_.FlagDays);
    CPlaySound->setChecked(settings_.PlaySound);
    soundlabel->setText(toQt(stripPath(settings_.SoundFile)));
    runtil2000->setEnabled(settings_.ShowCounter);
    rother->setEnabled(settings_.ShowCounter);
    if (settings_.CounterDate == Year2000Date) {
        runtil2000->setChecked(true);
    } else {
        rother->setChecked(true);
    }
    CNotifications->setChecked(desktop_.Notifications);
    CStartAtLogin->setChecked(desktop_.StartAtLogin);
}

// A failing step leaves it and the later settings as they were.
void TDays::okButtonClick() {
    settings_.LookForward = strToInt(cp1252Text(AheadEdit));
    settings_.LookBack = strToInt(cp1252Text(PastEdit));
    settings_.ShowMenu = Cmenu->isChecked();
    settings_.ShowDate = CDate->isChecked();
    settings_.DateShort = CDateShort->isChecked();
    settings_.ShowCounter = CCounter->isChecked();
    settings_.ShowMoon = CMoon->isChecked();
    settings_.MoonShort = CMoonShort->isChecked();
    settings_.ShowBirthdays = CBday->isChecked();
    settings_.ShowAge = CAge->isChecked();
    settings_.InTrayBar = CInTrayBar->isChecked();
    settings_.HideBirthdays = CHideBDays->isChecked();
    settings_.TraySeconds = strToInt(cp1252Text(SecondsEdit));
    settings_.FlagDays = strToInt(cp1252Text(DaysEdit));
    settings_.PlaySound = CPlaySound->isChecked();
    desktop_.Notifications = CNotifications->isChecked();
    desktop_.StartAtLogin = CStartAtLogin->isChecked();
}

void TDays::cDateClick() {
    CDateShort->setEnabled(CDate->isChecked());
}

void TDays::cMoonClick() {
    CMoonShort->setEnabled(CMoon->isChecked());
}

void TDays::cCounterClick() {
    runtil2000->setEnabled(CCounter->isChecked());
    rother->setEnabled(CCounter->isChecked());
}

void TDays::cInTrayBarClick() {
    CHideBDays->setEnabled(CInTrayBar->isChecked());
    SecondsEdit->setEnabled(CInTrayBar->isChecked() && CHideBDays->isChecked());
}

void TDays::cHideBDaysClick() {
    SecondsEdit->setEnabled(CHideBDays->isChecked());
}

void TDays::cPlaySoundClick() {
    soundlabel->setEnabled(CPlaySound->isChecked());
    testbut->setEnabled(CPlaySound->isChecked());
}

// Only non-negative whole numbers stay; anything else turns back into the last one.
void TDays::secondsEditChange() {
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
void TDays::selectbutClick() {
    OpenDialog.execute();
    const std::optional<std::string> chosen = fromQt(OpenDialog.FileName);
    if (chosen && isAcceptableSoundFile(*chosen)) {
        CPlaySound->setChecked(true);
        testbut->setEnabled(true);
        settings_.SoundFile = *chosen;
        soundlabel->setText(toQt(stripPath(*chosen)));
        return;
    }
    showMessage(QStringLiteral("Can`t play this file. Please choose a soundfile"));
    soundlabel->setText(toQt(stripPath(settings_.SoundFile)));
}

void TDays::testbutClick() {
    if (settings_.SoundFile.empty()) {
        showMessage(QStringLiteral("No file selected. Please select a file first"));
        return;
    }
    Player.FileName = toQt(settings_.SoundFile);
    Player.Open();
    Player.Play();
}

void TDays::runtil2000Click() {
    settings_.CounterDate = Year2000Date;
    settings_.CounterTitle = "the year 2000";
    settings_.CounterDateOn = true;
}

void TDays::rotherClick() {
    // Once the button has taken the double click as its press. Its release then reaches the
    // countdown dialog, not the button: left down, the button would take the first Esc.
    QTimer::singleShot(0, this, guarded([this] {
                           rother->setDown(false);
                           showCountdownDateDialog(settings_, this);
                       }));
}

} // namespace fenra
