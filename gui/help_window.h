// The help window: links to the online help and to the local help page.
#pragma once

#include "widgets/dialog.h"

#include <string>

namespace fenra {

class HelpWindow final : public Dialog {
    Q_OBJECT
public:
    /// `startFolder` holds the local help page fenra.htm.
    explicit HelpWindow(std::string startFolder, QWidget* parent = nullptr);

private:
    /// Opens the online help in the default browser.
    void openOnlineHelp();
    /// Opens fenra.htm of the start folder in the default browser.
    void openLocalHelp();

    std::string m_startFolder;
};

/// Shows the help window modally and frees it when it closes.
void showHelpWindow(const std::string& startFolder);

} // namespace fenra
