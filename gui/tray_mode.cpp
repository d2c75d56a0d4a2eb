// The main window goes to the tray and comes back; Esc and the minimise button send it there.
#include "gui/main_window.h"

#include "desktop/application.h"
#include "widgets/guard.h"
#include "desktop/notification_area.h"
#include "desktop/tray_icon.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace fenra {

namespace {
constexpr int NotificationAreaPollInterval = 1000;
}

void TForm1::Tray1Click() {
    goToTray(false);
}

void TForm1::OnAppMinimize() {
    // Minimised with its dialog, the window comes back with it: the tray icon is no way back
    // while a modal dialog is open.
    if (QApplication::activeModalWidget() != nullptr) {
        Application().Restore(this);
        return;
    }
    goToTray(true);
}

void TForm1::goToTray(bool hideTaskbarEntry) {
    Timer2->stop();
    if (!NotificationAreaAvailable()) {
        minimizeInPlaceOfTray();
        return;
    }
    NotificationAreaWatch->stop();
    hide();
    if (hideTaskbarEntry) {
        Application().HideTaskbarEntry();
    }
    RemovefromTraybar1->setEnabled(false);
    TrayIcon->SetActive(true);
}

void TForm1::minimizeInPlaceOfTray() {
    // Hidden without a tray icon, the window could never be reached again.
    Application().MinimizeWithTaskbarEntry();
    NotificationAreaWatch->start();
}

void TForm1::notificationAreaWatchTimer() {
    if (!isMinimized()) {
        NotificationAreaWatch->stop();
    } else if (NotificationAreaAvailable()) {
        goToTray(true);
    }
}

void TForm1::Viewbirthdays1Click() {
    hide();
    Application().Restore(this);
    show();
    RemovefromTraybar1->setEnabled(true);
    ApplyVisibility();
    raise();
    activateWindow();
}

void TForm1::RemovefromTraybar1Click() {
    TrayIcon->SetActive(false);
    settings.InTrayBar = false;
}

void TForm1::FormKeyUp(int key) {
    if (EscapeArmed && key == Qt::Key_Escape) {
        OnAppMinimize();
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        ToggleMenu();
    }
}

bool TForm1::event(QEvent* event) {
    // Seen before Qt gives Tab to the focus chain.
    if (event->type() == QEvent::KeyPress) {
        if (const auto* key = static_cast<QKeyEvent*>(event); !key->isAutoRepeat()) {
            pressedKey = key->key();
        }
    } else if (event->type() == QEvent::WindowDeactivate) {
        pressedKey = 0;
    }
    return QMainWindow::event(event);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    // A menu or dialog that closed on the key's press leaves only its release to the window.
    if (!event->isAutoRepeat() && event->key() == pressedKey) {
        pressedKey = 0;
        RunGuarded([this, key = event->key()] { FormKeyUp(key); });
    }
    QMainWindow::keyReleaseEvent(event);
}

void TForm1::Timer4Timer() {
    Application().HideTaskbarEntry();
    Timer4->stop();
}

void TForm1::connectTrayCommands() {
    NotificationAreaWatch = new QTimer(this);
    NotificationAreaWatch->setObjectName(QStringLiteral("NotificationAreaWatch"));
    NotificationAreaWatch->setInterval(NotificationAreaPollInterval);
    connect(NotificationAreaWatch, &QTimer::timeout, this,
            Guarded([this] { notificationAreaWatchTimer(); }));

    const auto onTrigger = [this](QAction* item, void (TForm1::*handler)()) {
        connect(item, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
    };
    onTrigger(Gototraybar1, &TForm1::Tray1Click);
    keepShortcut(Gototraybar1);
    onTrigger(PopupMenu2->findChild<QAction*>(QStringLiteral("Gototray1")), &TForm1::Tray1Click);
    onTrigger(Viewbirthdays1, &TForm1::Viewbirthdays1Click);
    onTrigger(RemovefromTraybar1, &TForm1::RemovefromTraybar1Click);
    connect(Timer2, &QTimer::timeout, this, Guarded([this] { Tray1Click(); }));
    connect(Timer4, &QTimer::timeout, this, Guarded([this] { Timer4Timer(); }));
}

void TForm1::InstallMinimizeHandler() {
    Application().OnMinimize = [form = QPointer<TForm1>(this)] {
        if (form != nullptr) {
            RunGuarded([&form] { form->OnAppMinimize(); });
        }
    };
}

} // namespace fenra
