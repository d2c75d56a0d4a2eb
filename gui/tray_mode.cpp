// The main window goes to the tray and comes back; Esc and the minimise button send it there.
#include "gui/main_window.h"

#include "desktop/application.h"
#include "desktop/notification_area.h"
#include "desktop/tray_icon.h"
#include "widgets/guard.h"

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

void MainWindow::tray1Click() {
    goToTray(false);
}

void MainWindow::onAppMinimize() {
    // Minimised with its dialog, the window comes back with it: the tray icon is no way back
    // while a modal dialog is open.
    if (QApplication::activeModalWidget() != nullptr) {
        Application().Restore(this);
        return;
    }
    goToTray(true);
}

void MainWindow::goToTray(bool hideTaskbarEntry) {
    Timer2->stop();
    if (!notificationAreaAvailable()) {
        minimizeInPlaceOfTray();
        return;
    }
    NotificationAreaWatch->stop();
    hide();
    if (hideTaskbarEntry) {
        Application().HideTaskbarEntry();
    }
    RemovefromTraybar1->setEnabled(false);
    TrayIcon->setVisible(true);
}

void MainWindow::minimizeInPlaceOfTray() {
    // Hidden without a tray icon, the window could never be reached again.
    Application().minimizeWithTaskbarEntry();
    NotificationAreaWatch->start();
}

void MainWindow::notificationAreaWatchTimer() {
    if (!isMinimized()) {
        NotificationAreaWatch->stop();
    } else if (notificationAreaAvailable()) {
        goToTray(true);
    }
}

void MainWindow::viewbirthdays1Click() {
    hide();
    Application().Restore(this);
    show();
    RemovefromTraybar1->setEnabled(true);
    applyVisibility();
    raise();
    activateWindow();
}

void MainWindow::removefromTraybar1Click() {
    TrayIcon->setVisible(false);
    settings.showTrayIcon = false;
}

void MainWindow::formKeyUp(int key) {
    if (EscapeArmed && key == Qt::Key_Escape) {
        onAppMinimize();
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        toggleMenu();
    }
}

bool MainWindow::event(QEvent* event) {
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

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    // A menu or dialog that closed on the key's press leaves only its release to the window.
    if (!event->isAutoRepeat() && event->key() == pressedKey) {
        pressedKey = 0;
        runGuarded([this, key = event->key()] { formKeyUp(key); });
    }
    QMainWindow::keyReleaseEvent(event);
}

void MainWindow::timer4Timer() {
    Application().HideTaskbarEntry();
    Timer4->stop();
}

void MainWindow::connectTrayCommands() {
    NotificationAreaWatch = new QTimer(this);
    NotificationAreaWatch->setObjectName(QStringLiteral("NotificationAreaWatch"));
    NotificationAreaWatch->setInterval(NotificationAreaPollInterval);
    connect(NotificationAreaWatch, &QTimer::timeout, this,
            guarded([this] { notificationAreaWatchTimer(); }));

    const auto onTrigger = [this](QAction* item, void (MainWindow::*handler)()) {
        connect(item, &QAction::triggered, this, guarded([this, handler] { (this->*handler)(); }));
    };
    onTrigger(Gototraybar1, &MainWindow::tray1Click);
    keepShortcut(Gototraybar1);
    onTrigger(PopupMenu2->findChild<QAction*>(QStringLiteral("Gototray1")),
              &MainWindow::tray1Click);
    onTrigger(Viewbirthdays1, &MainWindow::viewbirthdays1Click);
    onTrigger(RemovefromTraybar1, &MainWindow::removefromTraybar1Click);
    connect(Timer2, &QTimer::timeout, this, guarded([this] { tray1Click(); }));
    connect(Timer4, &QTimer::timeout, this, guarded([this] { timer4Timer(); }));
}

void MainWindow::installMinimizeHandler() {
    Application().OnMinimize = [form = QPointer<MainWindow>(this)] {
        if (form != nullptr) {
            runGuarded([&form] { form->onAppMinimize(); });
        }
    };
}

} // namespace fenra
