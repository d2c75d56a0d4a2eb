// The About box: name, version, credits, the turning flag and a link to the home page.
#pragma once

#include "widgets/dialog.h"

#include <QList>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace fenra {

class ClickLabel;

/// The flag picture (1 to 10) the next tick shows; it outlives the boxes, so that each one
/// continues where the last stopped.
extern int AboutIconFrame;

class AboutDialog final : public Dialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* Image1;
    QLabel* Label4;
    QLabel* Label3;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label13;
    /// Label5 to Label12.
    QList<QLabel*> NoticeLines;
    QLabel* Label14;
    ClickLabel* Label15;
    QPushButton* OKButton;
    QTimer* Timer1;

    void formCreate();
    void timer1Timer();
    void okButtonClick();
    void label15Click();

private:
    void createLabels();
    void layOut();
};

/// Shows the About box modally and frees it when it closes.
void showAboutBox();

} // namespace fenra
