/*
 * Builds a small fixed-size dialog with two links, one to the online help and one to the help page
 * in the start folder, and opens either in the default browser. The constructor lays out
 * everything and connects the links; the folder it was given is kept and turned into an address
 * only when the local link is clicked.
 */
#include "gui/help_window.h"

#include "gui/help_address.h"
#include "gui/web_addresses.h"
#include "widgets/browser.h"
#include "widgets/click_label.h"
#include "widgets/dialog_font.h"
#include "widgets/guard.h"
#include "widgets/modal.h"
#include "widgets/readable_text_color.h"
#include "widgets/screen_position.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace fenra {

namespace {

constexpr int ClientWidth = 244;
constexpr int ClientHeight = 281;

// Wrapping lets the long sentences fit the fixed width: 244 pixels less two margins of 8 leave
// 228.
QLabel* wrappedLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

ClickLabel* linkLabel(QWidget* parent, const QString& text) {
    auto* label = new ClickLabel(text, parent);
    label->showAsLink();
    return label;
}

} // namespace

HelpWindow::HelpWindow(std::string startFolder, QWidget* parent)
    : Dialog(parent), m_startFolder(std::move(startFolder)) {
    setWindowTitle(QStringLiteral("Fenra 2.0 Help"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(msSansSerif(12));
    ReadableTextColor::show(this, QPalette::WindowText, Qt::black);

    QLabel* onlineHelpText =
        wrappedLabel(this, QStringLiteral("Fenra 2.1 Help is available online! Follow this link to "
                                          "connect to the"));
    auto* onlineHelpLink = linkLabel(this, QStringLiteral("Fenra online help"));
    QLabel* localHelpText = wrappedLabel(
        this,
        QStringLiteral("You can also view the Fenra Help on your own harddisk. Of course this "
                       "helpfile could be outdated and it is just a smaller version of the one "
                       "online. But if you really want to, ga ahead and view the"));
    auto* localHelpLink = linkLabel(this, QStringLiteral("Fenra helpfile"));
    // The ampersand makes Alt+C press the button.
    auto* closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setFixedSize(75, 25);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(2);
    layout->addWidget(onlineHelpText);
    // Only the text is a link, not the blank rest of its row.
    layout->addWidget(onlineHelpLink, 0, Qt::AlignLeft);
    layout->addSpacing(12);
    layout->addWidget(localHelpText);
    layout->addWidget(localHelpLink, 0, Qt::AlignLeft);
    // The stretch takes the spare height and keeps the button at the bottom.
    layout->addStretch(1);
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);

    setDefaultButtons({closeButton});
    setCancelButton(closeButton);
    connectClosingButton(closeButton, QDialog::Rejected);
    connect(onlineHelpLink, &ClickLabel::clicked, this, guarded([this] { openOnlineHelp(); }));
    connect(localHelpLink, &ClickLabel::clicked, this, guarded([this] { openLocalHelp(); }));

    setFixedSize(ClientWidth, ClientHeight);
    // Centring comes last because it needs the final size.
    centreOnScreen(*this);
}

// Asks for the default browser at each click instead of keeping one from construction.
void HelpWindow::openOnlineHelp() {
    launchProgram(findDefaultBrowser(), OnlineHelpUrl, QStringLiteral("browser"));
}

// Builds the address from the stored start folder: a drive path takes the form with a bar after
// the letter, any other folder a percent-encoded file URL.
void HelpWindow::openLocalHelp() {
    // The browser itself reports a missing fenra.htm.
    launchProgram(findDefaultBrowser(), localHelpAddress(m_startFolder), QStringLiteral("browser"));
}

// The window has no parent and lives on the stack, so it is destroyed once showModal() returns.
void showHelpWindow(const std::string& startFolder) {
    HelpWindow window(startFolder);
    showModal(window);
}

} // namespace fenra
