/*
 * Wraps the Qt event loop so that a request to end counts even before the loop runs.
 */
#include "platform/gui/application.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace fenra {

TApplication& TApplication::instance() {
    static TApplication application;
    return application;
}

void TApplication::Terminate() {
    terminated_ = true;
    // ProcessMessages may use up this timer before Run, when exit has no effect; the flag then
    // makes Run return at once.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

void TApplication::Restore(QWidget* mainWindow) {
    if (mainWindow->isMinimized()) {
        // Only the minimised bit is cleared, so a maximised window comes back maximised.
        mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
    }
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents();
}

int TApplication::Run() {
    if (terminated_) {
        return 0;
    }
    return QApplication::exec();
}

} // namespace fenra
