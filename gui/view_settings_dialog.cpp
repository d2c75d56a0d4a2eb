#include "gui/view_settings_dialog.h"

#include "widgets/cp1252_validator.h"
#include "widgets/dialog_font.h"
#include "widgets/double_click.h"
#include "widgets/field_with_arrows.h"
#include "widgets/guard.h"
#include "widgets/modal.h"
#include "widgets/screen_position.h"
#include "widgets/tab_order.h"
#include "widgets/up_down.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fenra {

namespace {

constexpr int Indent = 16;

template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QCheckBox* addTickBox(QWidget* owner, const char* name, const QString& caption) {
    return named(new QCheckBox(caption, owner), name);
}

QLabel* addLabel(QWidget* owner, const char* name, const QString& caption) {
    return named(new QLabel(caption, owner), name);
}

QLineEdit* addNumberField(QWidget* owner, const char* name, int maxLength) {
    auto* field = named(new QLineEdit(owner), name);
    field->setMaxLength(maxLength);
    // Room for the digits the field can hold, and no more.
    field->setFixedWidth(10 + 9 * maxLength);
    acceptCp1252Only(field);
    return field;
}

/// `label` names the field for screen readers, and its mnemonic would lead to it.
TUpDown* addUpDown(QWidget* owner, const char* name, QLineEdit* field, int max, QLabel* label,
                   const QString& accessibleName) {
    label->setBuddy(field);
    auto* upDown = named(new TUpDown(field, 0, max, owner), name);
    upDown->setAccessibleNames(accessibleName);
    return upDown;
}

/// A row of widgets, labels and the like, left-aligned and with an optional indent.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, int indent = 0) {
    auto* layout = new QHBoxLayout;
    layout->setSpacing(4);
    if (indent > 0) {
        layout->addSpacing(indent);
    }
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    layout->addStretch(1);
    return layout;
}

} // namespace

int ViewSettingsDialog::LastSecondsValue = 0;

ViewSettingsDialog::ViewSettingsDialog(Settings& settings, DesktopChoices& desktop, QWidget* parent)
    : Dialog(parent), OpenDialog(this), settings_(settings), desktop_(desktop) {
    setObjectName(QStringLiteral("Days"));
    setWindowTitle(QStringLiteral("View"));
    setFont(msSansSerif(8));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    OpenDialog.Filter = QStringLiteral("sounds (*.wav; *.mid)|*.wav;*.mid|All Files (*.*)|*.*");

    OKButton = named(new QPushButton(QStringLiteral("OK"), this), "OKButton");
    CancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton");
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(createViewFrame(), 0, 0, 2, 1);
    grid->addWidget(createTrayFrame(), 0, 1);
    grid->addWidget(createDaysFrame(), 1, 1);
    grid->addWidget(createSoundFrame(), 2, 0);
    grid->addWidget(createDesktopFrame(), 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    grid->addLayout(buttons, 3, 0, 1, 2);

    setDefaultButtons({OKButton});
    setCancelButton(CancelButton);
    connectHandlers();
    SetTabOrder({Cmenu,       CDate,      CDateShort,   CCounter,       runtil2000,   rother,
                 CMoon,       CMoonShort, CBday,        CAge,           CInTrayBar,   CHideBDays,
                 SecondsEdit, DaysEdit,   AheadEdit,    PastEdit,       CPlaySound,   selectbut,
                 testbut,     OKButton,   CancelButton, CNotifications, CStartAtLogin});
    OKButton->setFocus();
}

QGroupBox* ViewSettingsDialog::createViewFrame() {
    GroupBox1 = named(new QGroupBox(QStringLiteral("View"), this), "GroupBox1");
    Cmenu = addTickBox(GroupBox1, "Cmenu", QStringLiteral("Menu"));
    CDate = addTickBox(GroupBox1, "CDate", QStringLiteral("Date"));
    CDateShort = addTickBox(GroupBox1, "CDateShort", QStringLiteral("Short Notation"));
    CCounter = addTickBox(GroupBox1, "CCounter", QStringLiteral("Countdown"));
    runtil2000 =
        named(new QRadioButton(QStringLiteral("until the year 2000"), GroupBox1), "runtil2000");
    rother = named(new QRadioButton(QStringLiteral("other (dubbleclick)"), GroupBox1), "rother");
    CMoon = addTickBox(GroupBox1, "CMoon", QStringLiteral("Moon"));
    CMoonShort = addTickBox(GroupBox1, "CMoonShort", QStringLiteral("Short Notation"));
    CBday = addTickBox(GroupBox1, "CBday", QStringLiteral("Birthdays"));
    CAge = addTickBox(GroupBox1, "CAge", QStringLiteral("Show age"));

    auto* layout = new QVBoxLayout(GroupBox1);
    layout->addLayout(row({Cmenu}));
    layout->addLayout(row({CDate}));
    layout->addLayout(row({CDateShort}, Indent));
    layout->addLayout(row({CCounter}));
    layout->addLayout(row({runtil2000}, Indent));
    layout->addLayout(row({rother}, Indent));
    layout->addLayout(row({CMoon}));
    layout->addLayout(row({CMoonShort}, Indent));
    layout->addLayout(row({CBday}));
    layout->addLayout(row({CAge}));
    layout->addStretch(1);
    return GroupBox1;
}

QGroupBox* ViewSettingsDialog::createTrayFrame() {
    GroupBox2 = named(new QGroupBox(QStringLiteral("TrayIcon"), this), "GroupBox2");
    CInTrayBar = addTickBox(GroupBox2, "CInTrayBar", QStringLiteral("Show Trayicon"));
    CHideBDays = addTickBox(GroupBox2, "CHideBDays", QStringLiteral("Hide Birthdays"));
    QLabel* after = addLabel(GroupBox2, "Label3", QStringLiteral("after"));
    QLabel* startTurning = addLabel(GroupBox2, "Label5", QStringLiteral("start turning flag"));
    SecondsEdit = addNumberField(GroupBox2, "SecondsEdit", 3);
    SecondsUpDown = addUpDown(GroupBox2, "SecondsUpDown", SecondsEdit, 999, after,
                              QStringLiteral("Hide birthdays after seconds"));
    DaysEdit = addNumberField(GroupBox2, "DaysEdit", 2);
    DaysUpDown = addUpDown(GroupBox2, "DaysUpDown", DaysEdit, 99, startTurning,
                           QStringLiteral("Start turning flag days before a birthday"));

    auto* layout = new QVBoxLayout(GroupBox2);
    layout->addLayout(row({CInTrayBar}));
    layout->addLayout(row({CHideBDays}, Indent));
    layout->addLayout(row({after, fieldWithArrows(GroupBox2, SecondsEdit, SecondsUpDown),
                           addLabel(GroupBox2, "Label4", QStringLiteral("seconds"))},
                          Indent));
    layout->addLayout(
        row({startTurning, fieldWithArrows(GroupBox2, DaysEdit, DaysUpDown),
             addLabel(GroupBox2, "Label6", QStringLiteral("days before a birthday"))}));
    return GroupBox2;
}

QGroupBox* ViewSettingsDialog::createDaysFrame() {
    GroupBox3 = named(new QGroupBox(QStringLiteral("Number of days"), this), "GroupBox3");
    QLabel* future = addLabel(GroupBox3, "Label1", QStringLiteral("look in the future"));
    QLabel* past = addLabel(GroupBox3, "Label2", QStringLiteral("look in the past"));
    AheadEdit = addNumberField(GroupBox3, "AheadEdit", 2);
    AheadUpDown = addUpDown(GroupBox3, "AheadUpDown", AheadEdit, 99, future,
                            QStringLiteral("Days to look in the future"));
    PastEdit = addNumberField(GroupBox3, "PastEdit", 2);
    PastUpDown = addUpDown(GroupBox3, "PastUpDown", PastEdit, 99, past,
                           QStringLiteral("Days to look in the past"));

    auto* layout = new QVBoxLayout(GroupBox3);
    layout->addLayout(row({fieldWithArrows(GroupBox3, AheadEdit, AheadUpDown), future}));
    layout->addLayout(row({fieldWithArrows(GroupBox3, PastEdit, PastUpDown), past}));
    layout->addStretch(1);
    return GroupBox3;
}

QGroupBox* ViewSettingsDialog::createSoundFrame() {
    GroupBox4 = named(new QGroupBox(QStringLiteral("Sound"), this), "GroupBox4");
    CPlaySound = addTickBox(GroupBox4, "CPlaySound", QStringLiteral("play a sound on birthdays"));
    soundlabel = addLabel(GroupBox4, "soundlabel", QString());
    soundlabel->setMinimumWidth(200);
    selectbut = named(new QPushButton(QStringLiteral("select sound"), GroupBox4), "selectbut");
    testbut = named(new QPushButton(QStringLiteral("test"), GroupBox4), "testbut");

    auto* layout = new QVBoxLayout(GroupBox4);
    layout->addLayout(row({CPlaySound}));
    layout->addLayout(
        row({addLabel(GroupBox4, "Label7", QStringLiteral("Filename :")), soundlabel}));
    layout->addLayout(row({selectbut, testbut}));
    return GroupBox4;
}

QGroupBox* ViewSettingsDialog::createDesktopFrame() {
    GroupBox5 = named(new QGroupBox(QStringLiteral("Desktop"), this), "GroupBox5");
    CNotifications = addTickBox(GroupBox5, "CNotifications", QStringLiteral("notify of birthdays"));
    CStartAtLogin = addTickBox(GroupBox5, "CStartAtLogin", QStringLiteral("start at log-in"));

    auto* layout = new QVBoxLayout(GroupBox5);
    layout->addLayout(row({CNotifications}));
    layout->addLayout(row({CStartAtLogin}));
    layout->addStretch(1);
    return GroupBox5;
}

void ViewSettingsDialog::connectHandlers() {
    const auto onToggle = [this](QCheckBox* box, void (ViewSettingsDialog::*handler)()) {
        connect(box, &QCheckBox::toggled, this, guarded([this, handler] { (this->*handler)(); }));
    };
    onToggle(CDate, &ViewSettingsDialog::cDateClick);
    onToggle(CMoon, &ViewSettingsDialog::cMoonClick);
    onToggle(CCounter, &ViewSettingsDialog::cCounterClick);
    onToggle(CInTrayBar, &ViewSettingsDialog::cInTrayBarClick);
    onToggle(CHideBDays, &ViewSettingsDialog::cHideBDaysClick);
    onToggle(CPlaySound, &ViewSettingsDialog::cPlaySoundClick);
    connect(SecondsEdit, &QLineEdit::textChanged, this, guarded([this] { secondsEditChange(); }));
    connect(selectbut, &QPushButton::clicked, this, guarded([this] { selectbutClick(); }));
    connect(testbut, &QPushButton::clicked, this, guarded([this] { testbutClick(); }));
    connect(runtil2000, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected) {
            runGuarded([this] { runtil2000Click(); });
        }
    });
    connectDblClick(rother, [this] { rotherClick(); });
    connectClosingButton(OKButton, QDialog::Accepted, [this] { okButtonClick(); });
    connectClosingButton(CancelButton, QDialog::Rejected);
}

void showViewDialog(Settings& settings, DesktopChoices& desktop, QWidget* parent) {
    ViewSettingsDialog dialog(settings, desktop, parent);
    runGuarded([&dialog] { dialog.formCreate(); });
    dialog.adjustSize();
    centreOnScreen(dialog);
    showModal(dialog);
}

} // namespace fenra
