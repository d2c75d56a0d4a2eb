#include "gui/about_dialog.h"

#include "desktop/icon_resource.h"
#include "desktop/program_title.h"
#include "gui/web_addresses.h"
#include "widgets/browser.h"
#include "widgets/click_label.h"
#include "widgets/dialog_font.h"
#include "widgets/guard.h"
#include "widgets/modal.h"
#include "widgets/screen_position.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace fenra {

int AboutIconFrame = 2;

namespace {

constexpr int ClientWidth = 319;
constexpr int ClientHeight = 341;
constexpr int IconSize = 32;
constexpr int FrameCount = 10;

constexpr const char* NoticeTexts[] = {
    "Fenra reminds you of the birthdays",   "of your family and friends.",
    "You may copy it and share it freely.", "Keep your birthdays safe:",
    "copy fenra.fdb now and then.",         "Questions, ideas or a bug to report?",
    "Write to us through the home page;",   "we are glad to hear from you.",
};

QLabel* centredLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(msSansSerif(8));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    createLabels();
    layOut();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, guarded([this] { timer1Timer(); }));
    setDefaultButtons({OKButton});
    setCancelButton(OKButton);
    connectClosingButton(OKButton, QDialog::Rejected, [this] { okButtonClick(); });
    connect(Label15, &ClickLabel::clicked, this, guarded([this] { label15Click(); }));

    setFixedSize(ClientWidth, ClientHeight);
    centreOnScreen(*this);
    runGuarded([this] { formCreate(); });
}

void AboutDialog::createLabels() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // A lowered outer and a raised inner bevel: a groove.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(41, 41);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(loadIconResource(QStringLiteral("ICON_1")).pixmap(IconSize, IconSize));
    Image1->setAccessibleName(QStringLiteral("Fenra flag"));
    Label4 =
        centredLabel(Panel1, QStringLiteral("Label4"), QStringLiteral("Fenra for Windows 95/NT"));
    Label3 = centredLabel(Panel1, QStringLiteral("Label3"), QStringLiteral("Version 2.1"));
    Label1 = centredLabel(Panel1, QStringLiteral("Label1"), QStringLiteral("Made by"));
    Label2 = centredLabel(Panel1, QStringLiteral("Label2"), QStringLiteral("The Fenra developers"));
    Label13 =
        centredLabel(Panel1, QStringLiteral("Label13"),
                     QStringLiteral("Fenra is free software and comes without any warranty."));
    for (int i = 0; i < int(std::size(NoticeTexts)); ++i) {
        NoticeLines << centredLabel(Panel1, QStringLiteral("Label%1").arg(i + 5),
                                    QString::fromLatin1(NoticeTexts[i]));
    }
    Label14 = new QLabel(QStringLiteral("for more info, take a look at the"), Panel1);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label15 = new ClickLabel(QStringLiteral("Fenra homepage"), Panel1);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->showAsLink();
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setFixedSize(75, 25);
}

void AboutDialog::layOut() {
    auto* heading = new QVBoxLayout;
    heading->addWidget(Label4);
    heading->addWidget(Label3);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addLayout(heading, 1);
    top->addSpacing(Image1->width());
    auto* link = new QHBoxLayout;
    link->setSpacing(Label14->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    link->addStretch(1);
    link->addWidget(Label14);
    link->addWidget(Label15);
    link->addStretch(1);

    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(6, 6, 6, 8);
    panel->setSpacing(1);
    // The room the lines leave is shared between the groups, not left above the link.
    panel->addLayout(top);
    panel->addStretch(1);
    for (QLabel* label : {Label1, Label2}) {
        panel->addWidget(label);
    }
    panel->addStretch(1);
    panel->addWidget(Label13);
    panel->addStretch(1);
    for (QLabel* label : NoticeLines) {
        panel->addWidget(label);
    }
    panel->addStretch(1);
    panel->addLayout(link);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(8, 8, 8, 8);
    form->setSpacing(8);
    form->addWidget(Panel1, 1);
    form->addWidget(OKButton, 0, Qt::AlignHCenter);
}

void AboutDialog::formCreate() {
    setWindowTitle(QStringLiteral("About %1").arg(programTitle()));
    Timer1->start();
}

void AboutDialog::timer1Timer() {
    const QIcon frame = loadIconResource(QStringLiteral("ICON_%1").arg(AboutIconFrame));
    Image1->setPixmap(frame.pixmap(IconSize, IconSize));
    if (++AboutIconFrame > FrameCount) {
        AboutIconFrame = 1;
    }
}

void AboutDialog::okButtonClick() {
    Timer1->stop();
}

void AboutDialog::label15Click() {
    launchProgram(findDefaultBrowser(), HomepageUrl, QStringLiteral("browser"));
}

void showAboutBox() {
    AboutDialog AboutBox;
    showModal(AboutBox);
}

} // namespace fenra
