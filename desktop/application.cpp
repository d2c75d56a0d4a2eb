#include "desktop/application.h"

#include "desktop/x11_task_bar.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace fenra {

TApplication& TApplication::instance() {
    static TApplication application;
    return application;
}

void TApplication::setMainForm(QWidget* form) {
    if (mainForm_ != nullptr) {
        mainForm_->removeEventFilter(this);
    }
    mainForm_ = form;
    entryKept_ = false;
    form->installEventFilter(this);
}

void TApplication::HideTaskbarEntry() {
    if (mainForm_ != nullptr && !entryKept_ && mainForm_->isVisible()) {
        requestSkipTaskbar(*mainForm_, true);
    }
}

void TApplication::minimizeWithTaskbarEntry() {
    if (mainForm_ == nullptr) {
        return;
    }
    entryKept_ = true;
    if (mainForm_->isVisible()) {
        requestSkipTaskbar(*mainForm_, false);
    }
    mainForm_->showMinimized();
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainForm_) {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            markSkipTaskbarBeforeMap(*mainForm_, !entryKept_);
        } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
            // A hidden window has no entry; it shows again without one.
            entryKept_ = false;
        } else if (event->type() == QEvent::WindowStateChange) {
            mainFormStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
        }
    }
    return QObject::eventFilter(watched, event);
}

void TApplication::mainFormStateChanged(Qt::WindowStates oldState) {
    const bool wasMinimized = oldState.testFlag(Qt::WindowMinimized);
    if (mainForm_->isMinimized() && !wasMinimized) {
        // The minimise handler may hide the window, which must wait until Qt has finished
        // with the state change.
        QTimer::singleShot(0, this, [this] {
            if (OnMinimize) {
                OnMinimize();
            }
        });
    } else if (!mainForm_->isMinimized() && wasMinimized && entryKept_) {
        entryKept_ = false;
        HideTaskbarEntry();
    }
}

void TApplication::Terminate() {
    terminated_ = true;
    // Before the loop runs, Run itself ends at once; an exit posted now would end whatever
    // loop runs first, a dialog's included.
    if (running_) {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
}

void TApplication::Restore(QWidget* mainWindow) {
    if (mainWindow->isMinimized()) {
        mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
    }
}

void TApplication::processMessages() {
    QCoreApplication::processEvents();
}

int TApplication::Run() {
    if (terminated_) {
        return 0;
    }
    running_ = true;
    const int result = QApplication::exec();
    running_ = false;
    return result;
}

} // namespace fenra
