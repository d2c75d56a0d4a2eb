// The tray flag turns, ten pictures a second, while a birthday is near; the user may stop it.
#include "gui/main_window.h"

#include "desktop/icon_resource.h"
#include "desktop/tray_icon.h"
#include "widgets/guard.h"

#include <QAction>
#include <QListWidget>
#include <QTimer>

namespace fenra {

namespace {
constexpr int FlagFrameCount = 10;
}

void MainWindow::timer1Timer() {
    // The picture is loaded before the step, so FlagFrame is left naming the next one: after
    // ICON_10 it becomes 11 and wraps to 1.
    TrayIcon->setIcon(loadIconResource(QStringLiteral("ICON_%1").arg(FlagFrame)));
    FlagFrame = FlagFrame + 1;
    if (FlagFrame > FlagFrameCount) {
        FlagFrame = 1;
    }
}

void MainWindow::stopturning1Click() {
    TurningAllowed = false;
    Timer1->stop();
    Stopturning1->setEnabled(false);
}

// Clicking an entry of the list has the same effect as the menu item: timer stopped, turning
// disallowed, item disabled.
void MainWindow::fenraLst2Click() {
    Timer1->stop();
    TurningAllowed = false;
    Stopturning1->setEnabled(false);
}

void MainWindow::connectTurningFlag() {
    connect(Timer1, &QTimer::timeout, this, guarded([this] { timer1Timer(); }));
    connect(Stopturning1, &QAction::triggered, this, guarded([this] { stopturning1Click(); }));
    // itemClicked is emitted for clicks on an entry, not on the list's empty space.
    connect(FenraLst2, &QListWidget::itemClicked, this, guarded([this] { fenraLst2Click(); }));
}

} // namespace fenra
