/*
 * Builds the About box and keeps its flag moving. The constructor sets up the window, has
 * createPanel() lay out the texts, the flag and the home page link, and then starts a timer whose
 * ticks swap the flag's picture. The position in the picture sequence is shared by all boxes of
 * the process, while labels and timer belong to one dialog.
 */
#include "gui/about_dialog.h"

#include "desktop/icon_resource.h"
#include "desktop/program_title.h"
#include "gui/web_addresses.h"
#include "widgets/browser.h"
#include "widgets/click_label.h"
#include "widgets/dialog_font.h"
#include "widgets/guard.h"
#include "widgets/modal.h"
#include "widgets/readable_text_color.h"
#include "widgets/screen_position.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace fenra {

namespace {

// With margins and spacing of 8 and the 25 high OK button, this size leaves the panel 303 by 292
// pixels.
constexpr int ClientWidth = 319;
constexpr int ClientHeight = 341;
constexpr int IconSize = 32;
// Pictures are loaded by name from ICON_1 to ICON_10, so this count has to match the icon
// resources.
constexpr int FrameCount = 10;

// Each entry becomes a centred label of its own, so the line breaks are set here by hand. The
// texts are read as Latin-1.
constexpr const char* NoticeTexts[] = {
    "Fenra reminds you of the birthdays",   "of your family and friends.",
    "You may copy it and share it freely.", "Keep your birthdays safe:",
    "copy fenra.fdb now and then.",         "Questions, ideas or a bug to report?",
    "Write to us through the home page;",   "we are glad to hear from you.",
};

// The flag picture (1 to 10) the next tick shows; it outlives the boxes, so that each one
// continues where the last stopped.
int nextFlagPicture = 2;

QLabel* centredLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral("About %1").arg(programTitle()));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Must be set before createPanel(): the labels inherit this font, and createHomePageLink()
    // measures the width of a blank with it.
    setFont(msSansSerif(8));
    ReadableTextColor::show(this, QPalette::WindowText, Qt::black);

    QFrame* panel = createPanel();
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setFixedSize(75, 25);
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(8, 8, 8, 8);
    form->setSpacing(8);
    // The stretch gives the panel all the height that the OK button leaves.
    form->addWidget(panel, 1);
    form->addWidget(okButton, 0, Qt::AlignHCenter);

    m_flagTimer = new QTimer(this);
    // Ten pictures at 100 ms each make one round a second.
    m_flagTimer->setInterval(100);
    connect(m_flagTimer, &QTimer::timeout, this, guarded([this] { showNextFlagPicture(); }));
    setDefaultButtons({okButton});
    setCancelButton(okButton);
    // The flag stops as soon as OK closes the box.
    connectClosingButton(okButton, QDialog::Rejected, [this] { m_flagTimer->stop(); });

    setFixedSize(ClientWidth, ClientHeight);
    // Comes after the size is fixed, because a later resize would keep the top left corner and
    // move the box off centre.
    centreOnScreen(*this);
    m_flagTimer->start();
}

// Also creates m_flag, so it has to run before the timer starts, as each tick writes to that
// label.
QFrame* AboutDialog::createPanel() {
    auto* panel = new QFrame(this);
    // A lowered outer and a raised inner bevel: a groove.
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    m_flag = new QLabel(panel);
    m_flag->setFixedSize(41, 41);
    m_flag->setAlignment(Qt::AlignCenter);
    // A new box begins with picture 1, whatever nextFlagPicture holds; the first tick then goes on
    // with the shared sequence.
    m_flag->setPixmap(loadIconResource(QStringLiteral("ICON_1")).pixmap(IconSize, IconSize));
    m_flag->setAccessibleName(QStringLiteral("Fenra flag"));

    // Layouts made without a parent get their owner when addLayout() puts them into another one.
    auto* heading = new QVBoxLayout;
    heading->addWidget(centredLabel(panel, QStringLiteral("Fenra for Windows 95/NT")));
    heading->addWidget(centredLabel(panel, QStringLiteral("Version 2.1")));
    auto* top = new QHBoxLayout;
    top->addWidget(m_flag);
    top->addLayout(heading, 1);
    // An empty space as wide as the flag balances it on the right, so that the heading stands
    // about in the middle of the panel.
    top->addSpacing(m_flag->width());

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(6, 6, 6, 8);
    column->setSpacing(1);
    // The room the lines leave is shared between the groups, not left above the link.
    column->addLayout(top);
    column->addStretch(1);
    column->addWidget(centredLabel(panel, QStringLiteral("Made by")));
    column->addWidget(centredLabel(panel, QStringLiteral("The Fenra developers")));
    column->addStretch(1);
    column->addWidget(centredLabel(
        panel, QStringLiteral("Fenra is free software and comes without any warranty.")));
    column->addStretch(1);
    for (const char* notice : NoticeTexts) {
        column->addWidget(centredLabel(panel, QString::fromLatin1(notice)));
    }
    column->addStretch(1);
    column->addLayout(createHomePageLink(panel));
    return panel;
}

// The link reads as the end of its sentence: one blank after "the".
QHBoxLayout* AboutDialog::createHomePageLink(QFrame* panel) {
    auto* sentence = new QLabel(QStringLiteral("for more info, take a look at the"), panel);
    auto* link = new ClickLabel(QStringLiteral("Fenra homepage"), panel);
    link->showAsLink();
    connect(link, &ClickLabel::clicked, this, guarded([this] { openHomePage(); }));
    auto* row = new QHBoxLayout;
    row->setSpacing(sentence->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    // The stretches at both ends keep sentence and link together in the middle.
    row->addStretch(1);
    row->addWidget(sentence);
    row->addWidget(link);
    row->addStretch(1);
    return row;
}

void AboutDialog::showNextFlagPicture() {
    const QIcon picture = loadIconResource(QStringLiteral("ICON_%1").arg(nextFlagPicture));
    m_flag->setPixmap(picture.pixmap(IconSize, IconSize));
    // After picture 10 the sequence returns to 1, as there is no picture 0.
    if (++nextFlagPicture > FrameCount) {
        nextFlagPicture = 1;
    }
}

void AboutDialog::openHomePage() {
    // The browser is looked up at each click, so a default changed while the box is open counts.
    launchProgram(findDefaultBrowser(), HomepageUrl, QStringLiteral("browser"));
}

void showAboutBox() {
    // The box lives on the stack and is destroyed on return, so it must not be set to delete
    // itself on closing.
    AboutDialog box;
    showModal(box);
}

} // namespace fenra
