// What the View settings dialog does when it opens and when its controls are used.
#include "gui/view_settings_dialog.h"

#include "core/conversion.h"
#include "core/errors.h"
#include "data/sound_file_name.h"
#include "desktop/desktop_settings.h"
#include "desktop/start_at_login.h"
#include "gui/countdown_date_dialog.h"
#include "widgets/cp1252_validator.h"
#include "widgets/guard.h"
#include "widgets/messages.h"
#include "widgets/number_field.h"
#include "widgets/text.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>

namespace fenra {

namespace {

// loadSettings compares the stored date with this exact text and countUntilYear2000 stores it, so
// both must keep using the same constant.
constexpr const char* Year2000Date = "01-01-2000";

/// The last value the seconds field accepted; it lives as long as the program.
int lastAcceptedSeconds = 0;

/// Throws, naming the text, when one of the days is no whole number from 1 to 365.
QList<int> daysBeforeIn(const QString& text) {
    const std::optional<QList<int>> days = daysBeforeOf(text);
    if (!days) {
        throw NumberFormatError("'" + text.trimmed().toStdString() +
                                "' is no list of days from 1 to 365");
    }
    return *days;
}

} // namespace

// Expects a freshly built dialog with its controls connected. A new box is unticked, so loading a
// false value sends no toggled signal and runs no handler; that is why the dependent controls are
// also enabled or disabled directly here.
void ViewSettingsDialog::loadSettings() {
    m_lookAheadField->setValue(m_settings.lookForward);
    m_lookBackField->setValue(m_settings.lookBack);
    m_menuBarBox->setChecked(m_settings.showMenuBar);
    m_countdownBox->setChecked(m_settings.showCountdown);
    m_moonBox->setChecked(m_settings.showMoon);
    m_dateBox->setChecked(m_settings.showDate);
    m_birthdaysBox->setChecked(m_settings.showBirthdays);
    m_ageBox->setChecked(m_settings.showAge);
    m_shortMoonBox->setEnabled(m_settings.showMoon);
    m_shortDateBox->setEnabled(m_settings.showDate);
    m_shortMoonBox->setChecked(m_settings.shortMoon);
    m_shortDateBox->setChecked(m_settings.shortDate);
    m_trayIconBox->setChecked(m_settings.showTrayIcon);
    m_hideAtStartBox->setEnabled(m_settings.showTrayIcon);
    m_hideAtStartBox->setChecked(m_settings.hideToTrayAtStart);
    // Must follow the tick above, whose handler looks at that box alone. With the tray icon off
    // but hiding on, the handler enables the field and this line disables it again.
    m_hideAfterField->lineEdit()->setEnabled(m_settings.showTrayIcon &&
                                             m_settings.hideToTrayAtStart);
    m_hideAfterField->setValue(m_settings.trayAfterSeconds);
    m_flagDaysField->setValue(m_settings.flagDaysBefore);
    m_playSoundBox->setChecked(m_settings.playSound);
    m_soundFileLabel->setText(toQt(stripPath(m_settings.soundFile)));
    m_year2000Choice->setEnabled(m_settings.showCountdown);
    m_otherDateChoice->setEnabled(m_settings.showCountdown);
    // Selecting the first choice runs countUntilYear2000, which writes date, title and flag to the
    // settings as the dialog opens, before any OK. The other choice has only a double-click
    // handler, so selecting it here writes nothing.
    if (m_settings.countdownDate == Year2000Date) {
        m_year2000Choice->setChecked(true);
    } else {
        m_otherDateChoice->setChecked(true);
    }
    m_notificationsBox->setChecked(m_desktop.notifications);
    m_notifyTimeField->setTime(m_desktop.notifyTime);
    m_daysBeforeField->setText(textOfDaysBefore(m_desktop.daysBefore));
    // Called directly because a box that stays unticked sends no signal, which would leave the
    // time and days fields enabled.
    enableNotifyChoices();
    m_startAtLoginBox->setChecked(m_desktop.startAtLogin);
    m_gnomeAddressBooksBox->setChecked(m_desktop.gnomeAddressBooks);
    // Where the service is missing the tick can still be taken off.
    m_gnomeAddressBooksBox->setEnabled(m_desktop.gnomeServiceThere || m_desktop.gnomeAddressBooks);
}

// A failing step leaves it and the later settings as they were.
void ViewSettingsDialog::storeSettings() {
    m_settings.lookForward = strToInt(cp1252Text(m_lookAheadField->lineEdit()));
    m_settings.lookBack = strToInt(cp1252Text(m_lookBackField->lineEdit()));
    m_settings.showMenuBar = m_menuBarBox->isChecked();
    m_settings.showDate = m_dateBox->isChecked();
    m_settings.shortDate = m_shortDateBox->isChecked();
    m_settings.showCountdown = m_countdownBox->isChecked();
    m_settings.showMoon = m_moonBox->isChecked();
    m_settings.shortMoon = m_shortMoonBox->isChecked();
    m_settings.showBirthdays = m_birthdaysBox->isChecked();
    m_settings.showAge = m_ageBox->isChecked();
    m_settings.showTrayIcon = m_trayIconBox->isChecked();
    m_settings.hideToTrayAtStart = m_hideAtStartBox->isChecked();
    m_settings.trayAfterSeconds = strToInt(cp1252Text(m_hideAfterField->lineEdit()));
    m_settings.flagDaysBefore = strToInt(cp1252Text(m_flagDaysField->lineEdit()));
    m_settings.playSound = m_playSoundBox->isChecked();
    // Parsed into a local before the first desktop choice is written, so a bad list leaves them
    // all untouched. The list is checked even when notifications are off.
    const QList<int> daysBefore = daysBeforeIn(m_daysBeforeField->text());
    m_desktop.notifications = m_notificationsBox->isChecked();
    m_desktop.notifyTime = m_notifyTimeField->time();
    m_desktop.daysBefore = daysBefore;
    m_desktop.startAtLogin = m_startAtLoginBox->isChecked();
    m_desktop.gnomeAddressBooks = m_gnomeAddressBooksBox->isChecked();
}

void ViewSettingsDialog::refuseStartAtLoginWhereItCannot() {
    // Taking the tick off is always allowed; the check matters only for setting it. Clearing the
    // box by setChecked sends no clicked signal, so this handler does not run again.
    if (m_startAtLoginBox->isChecked() && !canStartAtLogin()) {
        m_startAtLoginBox->setChecked(false);
        showWarning(QString::fromLatin1(NotUtf8FolderText));
    }
}

void ViewSettingsDialog::enableShortDate() {
    m_shortDateBox->setEnabled(m_dateBox->isChecked());
}

void ViewSettingsDialog::enableShortMoon() {
    m_shortMoonBox->setEnabled(m_moonBox->isChecked());
}

void ViewSettingsDialog::enableCountdownChoices() {
    m_year2000Choice->setEnabled(m_countdownBox->isChecked());
    m_otherDateChoice->setEnabled(m_countdownBox->isChecked());
}

// Turning the tray icon off disables the hide box but keeps its tick. When the icon is turned on
// again, the seconds field therefore returns to its former state.
void ViewSettingsDialog::enableHideAtStart() {
    m_hideAtStartBox->setEnabled(m_trayIconBox->isChecked());
    m_hideAfterField->lineEdit()->setEnabled(m_trayIconBox->isChecked() &&
                                             m_hideAtStartBox->isChecked());
}

void ViewSettingsDialog::enableHideAfterField() {
    // The tray box need not be asked here: the user can click the hide box only while the tray
    // icon is ticked, and loadSettings sets the field itself afterwards.
    m_hideAfterField->lineEdit()->setEnabled(m_hideAtStartBox->isChecked());
}

void ViewSettingsDialog::enableNotifyChoices() {
    m_notifyTimeField->setEnabled(m_notificationsBox->isChecked());
    m_daysBeforeField->setEnabled(m_notificationsBox->isChecked());
}

void ViewSettingsDialog::enableSoundTest() {
    m_soundFileLabel->setEnabled(m_playSoundBox->isChecked());
    m_testSoundButton->setEnabled(m_playSoundBox->isChecked());
}

// Only non-negative whole numbers stay; anything else turns back into the last one.
void ViewSettingsDialog::keepSecondsWhole() {
    QLineEdit* field = m_hideAfterField->lineEdit();
    const auto typed = tryStrToInt(cp1252Text(field));
    if (typed && *typed >= 0) {
        lastAcceptedSeconds = *typed;
    }
    const QString accepted = QString::number(lastAcceptedSeconds);
    // setText triggers this handler once more. The second run finds the text equal to the accepted
    // number and stops, so the comparison is what ends the recursion.
    if (field->text() != accepted) {
        field->setText(accepted);
    }
}

// A cancelled file dialog offers the file confirmed last in this opening again.
void ViewSettingsDialog::chooseSoundFile() {
    // The outcome of the file dialog is not looked at; only the file name it holds afterwards
    // decides.
    m_soundFileDialog.execute();
    const std::optional<std::string> chosen = fromQt(m_soundFileDialog.fileName());
    if (chosen && isAcceptableSoundFile(*chosen)) {
        m_playSoundBox->setChecked(true);
        // Needed when the play box was ticked already: setChecked then changes nothing and its
        // handler does not run.
        m_testSoundButton->setEnabled(true);
        // Written at once, not on OK, so that the test button plays the new file and Cancel keeps
        // it.
        m_settings.soundFile = *chosen;
        m_soundFileLabel->setText(toQt(stripPath(*chosen)));
        return;
    }
    showMessage(QStringLiteral("Can`t play this file. Please choose a soundfile"));
    m_soundFileLabel->setText(toQt(stripPath(m_settings.soundFile)));
}

void ViewSettingsDialog::testSound() {
    if (m_settings.soundFile.empty()) {
        showMessage(QStringLiteral("No file selected. Please select a file first"));
        return;
    }
    // Plays the full path from the settings, not the shortened name on the label. The name has to
    // be set before the player opens it.
    m_player.setFileName(toQt(m_settings.soundFile));
    m_player.open();
    m_player.play();
}

// Writes straight to the settings, without waiting for OK. The three values belong together: the
// date, the title shown for it and the flag that turns it on.
void ViewSettingsDialog::countUntilYear2000() {
    m_settings.countdownDate = Year2000Date;
    m_settings.countdownTitle = "the year 2000";
    m_settings.countdownDateOn = true;
}

// The call waits for the event loop to finish the current click. As the dialog is the timer's
// context object, Qt drops the call if the dialog is destroyed first.
void ViewSettingsDialog::chooseCountdownDate() {
    // Once the button has taken the double click as its press. Its release then reaches the
    // countdown dialog, not the button: left down, the button would take the first Esc.
    QTimer::singleShot(0, this, guarded([this] {
                           m_otherDateChoice->setDown(false);
                           showCountdownDateDialog(m_settings, this);
                       }));
}

} // namespace fenra
