// The help window: links to the online help and to the local help page.
#pragma once

#include "widgets/dialog.h"

class QLabel;
class QPushButton;

namespace fenra {

class ClickLabel;

class HelpWindow final : public Dialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QLabel* Label2;
    ClickLabel* Label1;
    QLabel* Label3;
    ClickLabel* Label4;
    QPushButton* Button1;

    /// Opens the online help in the default browser.
    void label1Click();
    /// Opens fenra.htm of the start folder in the default browser.
    void label4Click();
};

/// Shows the help window modally and frees it when it closes.
void showHelpWindow();

} // namespace fenra
