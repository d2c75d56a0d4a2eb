// The About box: name, version, credits, the turning flag and a link to the home page.
#pragma once

#include "widgets/dialog.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QTimer;

namespace fenra {

class AboutDialog final : public Dialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

private:
    QFrame* createPanel();
    QHBoxLayout* createHomePageLink(QFrame* panel);
    void showNextFlagPicture();
    void openHomePage();

    QLabel* m_flag;
    QTimer* m_flagTimer;
};

/// Shows the About box modally and frees it when it closes.
void showAboutBox();

} // namespace fenra
