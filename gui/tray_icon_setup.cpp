// The main window's icon in the notification area.
#include "gui/main_window.h"

#include "desktop/icon_resource.h"
#include "desktop/tray_icon.h"
#include "widgets/guard.h"

namespace fenra {

void MainWindow::createTrayIcon() {
    TrayIcon = new fenra::TrayIcon(this);
    TrayIcon->setIcon(loadIconResource(QStringLiteral("ICON_1")));
    TrayIcon->setToolTip(QStringLiteral("Fenra for Win 95/NT"));
    TrayIcon->setMenu(PopupMenu1);
    connect(TrayIcon, &TrayIcon::activated, this, guarded([this] { viewbirthdays1Click(); }));
}

} // namespace fenra
