// The main window's icon in the notification area.
#include "app/main_window.h"

#include "shell/tray_icon.h"

#include <QApplication>
#include <QStyle>

namespace fenra {

void TForm1::createTrayIcon() {
    TrayIcon = new TTrayIcon(this);
    TrayIcon->SetIcon(TIcon(QApplication::style()->standardIcon(QStyle::SP_DesktopIcon)));
    TrayIcon->SetToolTip("Fenra for Win 95/NT");
    TrayIcon->PopupMenu = PopupMenu1;
    TrayIcon->OnDblClick = [this](QObject*) { Viewbirthdays1Click(); };
}

} // namespace fenra
