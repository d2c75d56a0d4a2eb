// The tray flag turns, ten pictures a second, while a birthday is near; the user may stop it.
#include "gui/main_window.h"

#include "widgets/guard.h"
#include "desktop/icon.h"
#include "desktop/icon_resource.h"
#include "desktop/tray_icon.h"

#include <QAction>
#include <QListWidget>
#include <QTimer>

namespace fenra {

namespace {
constexpr int FlagFrameCount = 10;
}

void TForm1::Timer1Timer() {
    TrayIcon->SetIcon(TIcon(LoadIconResource(QStringLiteral("ICON_%1").arg(FlagFrame))));
    FlagFrame = FlagFrame + 1;
    if (FlagFrame > FlagFrameCount) {
        FlagFrame = 1;
    }
}

void TForm1::Stopturning1Click() {
    TurningAllowed = false;
    Timer1->stop();
    Stopturning1->setEnabled(false);
}

void TForm1::FenraLst2Click() {
    Timer1->stop();
    TurningAllowed = false;
    Stopturning1->setEnabled(false);
}

void TForm1::connectTurningFlag() {
    connect(Timer1, &QTimer::timeout, this, Guarded([this] { Timer1Timer(); }));
    connect(Stopturning1, &QAction::triggered, this, Guarded([this] { Stopturning1Click(); }));
    connect(FenraLst2, &QListWidget::itemClicked, this, Guarded([this] { FenraLst2Click(); }));
}

} // namespace fenra
