#include "gui/help_window.h"

#include "desktop/browser.h"
#include "gui/help_address.h"
#include "gui/start_directory.h"
#include "gui/web_addresses.h"
#include "widgets/click_label.h"
#include "widgets/dialog_font.h"
#include "widgets/guard.h"
#include "widgets/modal.h"
#include "widgets/screen_position.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace fenra {

namespace {

constexpr int ClientWidth = 244;
constexpr int ClientHeight = 281;
constexpr int ShowNormal = 1;

QLabel* wrappedLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

ClickLabel* linkLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new ClickLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->showAsLink();
    return label;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Fenra 2.0 Help"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(msSansSerif(12));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    Label2 = wrappedLabel(this, "Label2",
                          QStringLiteral("Fenra 2.1 Help is available online! Follow this link to "
                                         "connect to the"));
    Label1 = linkLabel(this, "Label1", QStringLiteral("Fenra online help"));
    Label3 = wrappedLabel(
        this, "Label3",
        QStringLiteral("You can also view the Fenra Help on your own harddisk. Of course this "
                       "helpfile could be outdated and it is just a smaller version of the one "
                       "online. But if you really want to, ga ahead and view the"));
    Label4 = linkLabel(this, "Label4", QStringLiteral("Fenra helpfile"));
    Button1 = new QPushButton(QStringLiteral("&Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedSize(75, 25);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(2);
    layout->addWidget(Label2);
    // Only the text is a link, not the blank rest of its row.
    layout->addWidget(Label1, 0, Qt::AlignLeft);
    layout->addSpacing(12);
    layout->addWidget(Label3);
    layout->addWidget(Label4, 0, Qt::AlignLeft);
    layout->addStretch(1);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);

    setDefaultButtons({Button1});
    setCancelButton(Button1);
    connectClosingButton(Button1, QDialog::Rejected);
    connect(Label1, &ClickLabel::clicked, this, guarded([this] { label1Click(); }));
    connect(Label4, &ClickLabel::clicked, this, guarded([this] { label4Click(); }));

    setFixedSize(ClientWidth, ClientHeight);
    centreOnScreen(*this);
}

void HelpWindow::label1Click() {
    launchProgram(findDefaultBrowser(), OnlineHelpUrl, QStringLiteral("browser"), ShowNormal);
}

void HelpWindow::label4Click() {
    // The browser itself reports a missing fenra.htm.
    launchProgram(findDefaultBrowser(), localHelpAddress(StartDirectory), QStringLiteral("browser"),
                  ShowNormal);
}

void showHelpWindow() {
    HelpWindow HelpForm;
    showModal(HelpForm);
}

} // namespace fenra
