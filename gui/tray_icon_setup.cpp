// The main window's icon in the notification area.
#include "gui/main_window.h"

#include "desktop/icon_resource.h"
#include "desktop/tray_icon.h"

namespace fenra {

void MainWindow::createTrayIcon() {
    TrayIcon = new TTrayIcon(this);
    TrayIcon->SetIcon(TIcon(loadIconResource(QStringLiteral("ICON_1"))));
    TrayIcon->SetToolTip("Fenra for Win 95/NT");
    TrayIcon->PopupMenu = PopupMenu1;
    TrayIcon->OnDblClick = [this](QObject*) { viewbirthdays1Click(); };
}

} // namespace fenra
