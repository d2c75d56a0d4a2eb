// The help window: links to the online help and to the local help page.
#pragma once

#include "widgets/dialog.h"

namespace fenra {

class HelpWindow final : public Dialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

private:
    /// Opens the online help in the default browser.
    void openOnlineHelp();
    /// Opens fenra.htm of the start folder in the default browser.
    void openLocalHelp();
};

/// Shows the help window modally and frees it when it closes.
void showHelpWindow();

} // namespace fenra
