/*
 * Builds the View settings window, fills it and runs it modally. showViewDialog makes the dialog
 * on the stack, loads the settings into it, fixes size and place, and returns once it is closed.
 * The constructor first creates the controls frame by frame, then connects them and chains the tab
 * order, since both steps use the member pointers the frame methods set. Values enter through
 * loadSettings and leave through storeSettings, which the OK button runs, while handlers tied to
 * the controls keep dependent ones enabled or disabled in between.
 */
#include "gui/view_settings_dialog.h"

#include "gui/address_books_dialog.h"
#include "widgets/cp1252_validator.h"
#include "widgets/dialog_font.h"
#include "widgets/double_click.h"
#include "widgets/guard.h"
#include "widgets/modal.h"
#include "widgets/number_field.h"
#include "widgets/screen_position.h"
#include "widgets/tab_order.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace fenra {

namespace {

// Pixels by which an option is set in below the tick box it belongs to.
constexpr int Indent = 16;

/// `label` names the field for screen readers, and its mnemonic would lead to it.
NumberField* addNumberField(QWidget* owner, int maxLength, int maximum, QLabel* label,
                            const QString& accessibleName) {
    auto* number = new NumberField(0, maximum, owner);
    QLineEdit* field = number->lineEdit();
    // Callers pair maxLength with the digits of maximum, 3 with 999 and 2 with 99. QLineEdit cuts
    // longer text, so a maximum with more digits could not be shown in full. The width follows
    // from the same number: 10 + 9 * 2 = 28 pixels for two digits, 37 for three.
    field->setMaxLength(maxLength);
    // Room for the digits the field can hold, and no more.
    field->setFixedWidth(10 + 9 * maxLength);
    acceptCp1252Only(field);
    label->setBuddy(field);
    number->setAccessibleNames(accessibleName);
    return number;
}

/// A row of widgets, labels and the like, left-aligned and with an optional indent.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, int indent = 0) {
    // Made without a parent: the addLayout call of the frame's layout takes ownership, so each
    // result must be added to one.
    auto* layout = new QHBoxLayout;
    layout->setSpacing(4);
    if (indent > 0) {
        layout->addSpacing(indent);
    }
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    // The stretch takes up the spare width. Without it the widgets would be spread over the whole
    // frame.
    layout->addStretch(1);
    return layout;
}

} // namespace

// Both references are kept for the dialog's whole life, so the caller's objects must outlive it.
// The control pointers hold nothing usable until the create methods below have run.
ViewSettingsDialog::ViewSettingsDialog(Settings& settings, DesktopChoices& desktop, QWidget* parent)
    : Dialog(parent), m_settings(settings), m_desktop(desktop), m_soundFileDialog(this) {
    setWindowTitle(QStringLiteral("View"));
    setFont(msSansSerif(8));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Each entry is a description and its patterns, parted by a bar. The second entry lets the
    // user pick any file, so chooseSoundFile still has to check the name it gets.
    m_soundFileDialog.setFilter(
        QStringLiteral("sounds (*.wav; *.mid)|*.wav;*.mid|All Files (*.*)|*.*"));

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    auto* grid = new QGridLayout(this);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it, and it
    // follows when a control needs more room.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The view frame spans two rows, so that the tray and days frames stand one above the other
    // beside it.
    grid->addWidget(createViewFrame(), 0, 0, 2, 1);
    grid->addWidget(createTrayFrame(), 0, 1);
    grid->addWidget(createDaysFrame(), 1, 1);
    grid->addWidget(createSoundFrame(), 2, 0);
    grid->addWidget(createDesktopFrame(), 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    grid->addLayout(buttons, 3, 0, 1, 2);

    setDefaultButtons({m_okButton});
    setCancelButton(m_cancelButton);
    // Must come after the frames exist and before loadSettings runs: the ticks set there rely on
    // these connections to update the controls that depend on them.
    connectControls();
    // This order differs from the layout: the desktop controls come after OK and Cancel. A control
    // listed here must already have been created.
    chainTabOrder({m_menuBarBox,
                   m_dateBox,
                   m_shortDateBox,
                   m_countdownBox,
                   m_year2000Choice,
                   m_otherDateChoice,
                   m_moonBox,
                   m_shortMoonBox,
                   m_birthdaysBox,
                   m_ageBox,
                   m_trayIconBox,
                   m_hideAtStartBox,
                   m_hideAfterField->lineEdit(),
                   m_flagDaysField->lineEdit(),
                   m_lookAheadField->lineEdit(),
                   m_lookBackField->lineEdit(),
                   m_playSoundBox,
                   m_chooseSoundButton,
                   m_testSoundButton,
                   m_okButton,
                   m_cancelButton,
                   m_notificationsBox,
                   m_notifyTimeField,
                   m_daysBeforeField,
                   m_startAtLoginBox});
    // The dialog opens with the focus on OK, although the menu box leads the tab order.
    m_okButton->setFocus();
}

QGroupBox* ViewSettingsDialog::createViewFrame() {
    auto* frame = new QGroupBox(QStringLiteral("View"), this);
    m_menuBarBox = new QCheckBox(QStringLiteral("Menu"), frame);
    m_dateBox = new QCheckBox(QStringLiteral("Date"), frame);
    m_shortDateBox = new QCheckBox(QStringLiteral("Short Notation"), frame);
    m_countdownBox = new QCheckBox(QStringLiteral("Countdown"), frame);
    // Radio buttons with the same parent exclude each other in Qt, so choosing one clears the
    // other. Giving either another parent would let both be selected at once.
    m_year2000Choice = new QRadioButton(QStringLiteral("until the year 2000"), frame);
    m_otherDateChoice = new QRadioButton(QStringLiteral("other (dubbleclick)"), frame);
    m_moonBox = new QCheckBox(QStringLiteral("Moon"), frame);
    m_shortMoonBox = new QCheckBox(QStringLiteral("Short Notation"), frame);
    m_birthdaysBox = new QCheckBox(QStringLiteral("Birthdays"), frame);
    m_ageBox = new QCheckBox(QStringLiteral("Show age"), frame);

    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(row({m_menuBarBox}));
    layout->addLayout(row({m_dateBox}));
    layout->addLayout(row({m_shortDateBox}, Indent));
    layout->addLayout(row({m_countdownBox}));
    layout->addLayout(row({m_year2000Choice}, Indent));
    layout->addLayout(row({m_otherDateChoice}, Indent));
    layout->addLayout(row({m_moonBox}));
    layout->addLayout(row({m_shortMoonBox}, Indent));
    layout->addLayout(row({m_birthdaysBox}));
    layout->addLayout(row({m_ageBox}));
    layout->addStretch(1);
    return frame;
}

QGroupBox* ViewSettingsDialog::createTrayFrame() {
    auto* frame = new QGroupBox(QStringLiteral("TrayIcon"), this);
    m_trayIconBox = new QCheckBox(QStringLiteral("Show Trayicon"), frame);
    m_hideAtStartBox = new QCheckBox(QStringLiteral("Hide Birthdays"), frame);
    // The labels come before the fields because addNumberField ties each field to its label.
    auto* after = new QLabel(QStringLiteral("after"), frame);
    auto* startTurning = new QLabel(QStringLiteral("start turning flag"), frame);
    m_hideAfterField =
        addNumberField(frame, 3, 999, after, QStringLiteral("Hide birthdays after seconds"));
    m_flagDaysField = addNumberField(frame, 2, 99, startTurning,
                                     QStringLiteral("Start turning flag days before a birthday"));

    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(row({m_trayIconBox}));
    layout->addLayout(row({m_hideAtStartBox}, Indent));
    layout->addLayout(
        row({after, m_hideAfterField, new QLabel(QStringLiteral("seconds"), frame)}, Indent));
    layout->addLayout(row({startTurning, m_flagDaysField,
                           new QLabel(QStringLiteral("days before a birthday"), frame)}));
    return frame;
}

QGroupBox* ViewSettingsDialog::createDaysFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Number of days"), this);
    // Created first to be tied to the fields, yet placed to the right of them in the rows below.
    auto* future = new QLabel(QStringLiteral("look in the future"), frame);
    auto* past = new QLabel(QStringLiteral("look in the past"), frame);
    m_lookAheadField =
        addNumberField(frame, 2, 99, future, QStringLiteral("Days to look in the future"));
    m_lookBackField =
        addNumberField(frame, 2, 99, past, QStringLiteral("Days to look in the past"));

    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(row({m_lookAheadField, future}));
    layout->addLayout(row({m_lookBackField, past}));
    layout->addStretch(1);
    return frame;
}

QGroupBox* ViewSettingsDialog::createSoundFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Sound"), this);
    m_playSoundBox = new QCheckBox(QStringLiteral("play a sound on birthdays"), frame);
    // Empty until loadSettings or chooseSoundFile sets it. It shows the file name without its
    // folder, so it cannot serve as the path to play.
    m_soundFileLabel = new QLabel(frame);
    // A minimum only: a name wider than 200 pixels widens the label, and the dialog with it.
    m_soundFileLabel->setMinimumWidth(200);
    m_chooseSoundButton = new QPushButton(QStringLiteral("select sound"), frame);
    m_testSoundButton = new QPushButton(QStringLiteral("test"), frame);

    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(row({m_playSoundBox}));
    layout->addLayout(row({new QLabel(QStringLiteral("Filename :"), frame), m_soundFileLabel}));
    layout->addLayout(row({m_chooseSoundButton, m_testSoundButton}));
    return frame;
}

QGroupBox* ViewSettingsDialog::createDesktopFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Desktop"), this);
    m_notificationsBox = new QCheckBox(QStringLiteral("notify of birthdays"), frame);
    m_notifyTimeField = new QTimeEdit(frame);
    m_notifyTimeField->setDisplayFormat(QStringLiteral("HH:mm"));
    m_notifyTimeField->setAccessibleName(QStringLiteral("notify at"));
    // A plain text field, as it holds a list of numbers. Nothing checks the text while it is
    // typed; storeSettings does so on OK.
    m_daysBeforeField = new QLineEdit(frame);
    // Seen only while the field is empty. It is an example of the notation, not a default that
    // gets stored.
    m_daysBeforeField->setPlaceholderText(QStringLiteral("7, 1"));
    m_daysBeforeField->setAccessibleName(QStringLiteral("remind days before"));
    auto* daysBeforeLabel = new QLabel(QStringLiteral("remind days before"), frame);
    daysBeforeLabel->setBuddy(m_daysBeforeField);
    m_startAtLoginBox = new QCheckBox(QStringLiteral("start at log-in"), frame);
    auto* addressBooksButton = new QPushButton(QStringLiteral("Address books..."), frame);
    m_gnomeAddressBooksBox = new QCheckBox(QStringLiteral("GNOME address books"), frame);
    // Connected here because the button is a local variable that connectControls cannot reach. The
    // address books are edited in a dialog of their own and do not pass through storeSettings.
    connect(addressBooksButton, &QPushButton::clicked, this,
            guarded([this] { editAddressBooks(this); }));

    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(row({m_notificationsBox, m_notifyTimeField}));
    layout->addLayout(row({daysBeforeLabel, m_daysBeforeField}, 1));
    layout->addLayout(row({m_startAtLoginBox}));
    layout->addLayout(row({addressBooksButton}));
    layout->addLayout(row({m_gnomeAddressBooksBox}));
    layout->addStretch(1);
    return frame;
}

void ViewSettingsDialog::connectControls() {
    // toggled reports every change of state, by the user or by setChecked, but stays silent when
    // the state remains the same. Handlers therefore run while the settings load, but only for
    // boxes that really change.
    const auto onToggle = [this](QCheckBox* box, void (ViewSettingsDialog::*reaction)()) {
        connect(box, &QCheckBox::toggled, this, guarded([this, reaction] { (this->*reaction)(); }));
    };
    onToggle(m_dateBox, &ViewSettingsDialog::enableShortDate);
    onToggle(m_moonBox, &ViewSettingsDialog::enableShortMoon);
    onToggle(m_countdownBox, &ViewSettingsDialog::enableCountdownChoices);
    onToggle(m_trayIconBox, &ViewSettingsDialog::enableHideAtStart);
    onToggle(m_hideAtStartBox, &ViewSettingsDialog::enableHideAfterField);
    onToggle(m_playSoundBox, &ViewSettingsDialog::enableSoundTest);
    onToggle(m_notificationsBox, &ViewSettingsDialog::enableNotifyChoices);
    // Clicked, not toggled: only the user's tick is refused, not one the dialog opens with.
    connect(m_startAtLoginBox, &QCheckBox::clicked, this,
            guarded([this] { refuseStartAtLoginWhereItCannot(); }));
    // textChanged also reports text set by the program, which textEdited would not, so loaded
    // values pass the same check as typed ones.
    connect(m_hideAfterField->lineEdit(), &QLineEdit::textChanged, this,
            guarded([this] { keepSecondsWhole(); }));
    connect(m_chooseSoundButton, &QPushButton::clicked, this,
            guarded([this] { chooseSoundFile(); }));
    connect(m_testSoundButton, &QPushButton::clicked, this, guarded([this] { testSound(); }));
    // toggled comes for clearing as well as for selecting. Without the test, moving to the other
    // choice would write the year 2000 into the settings again.
    connect(m_year2000Choice, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected) {
            runGuarded([this] { countUntilYear2000(); });
        }
    });
    // A double click, not toggled: the date can be changed again while the choice is already
    // selected, and selecting it in loadSettings opens no second dialog.
    connectDoubleClick(m_otherDateChoice, [this] { chooseCountdownDate(); });
    connectClosingButton(m_okButton, QDialog::Accepted, [this] { storeSettings(); });
    // Cancel has no step of its own and undoes nothing: a sound file or countdown already written
    // to the settings stays.
    connectClosingButton(m_cancelButton, QDialog::Rejected);
}

void showViewDialog(Settings& settings, DesktopChoices& desktop, QWidget* parent) {
    ViewSettingsDialog dialog(settings, desktop, parent);
    runGuarded([&dialog] { dialog.loadSettings(); });
    // The size is settled after loading, since the sound file name can widen the dialog, and
    // before centring, which depends on the final size.
    dialog.adjustSize();
    centreOnScreen(dialog);
    showModal(dialog);
}

} // namespace fenra
