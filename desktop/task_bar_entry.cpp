/*
 * Keeps a window out of the task bar except while it stands minimised through minimizeWithEntry().
 * The flag m_entryKept holds that exception; an event filter applies it before the program shows
 * the window, and clears it when the window is hidden or restored.
 */
#include "desktop/task_bar_entry.h"

#include "desktop/x11_task_bar.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace fenra {

TaskBarEntry::TaskBarEntry(QWidget& window) : QObject(&window), m_window(window) {
    window.installEventFilter(this);
}

void TaskBarEntry::hideEntry() {
    // A window that is not visible needs no request, since its next show marks it.
    if (!m_entryKept && m_window.isVisible()) {
        requestSkipTaskbar(m_window, true);
    }
}

void TaskBarEntry::minimizeWithEntry() {
    // Set before showMinimized(), because showing a hidden window makes the event filter read the
    // flag.
    m_entryKept = true;
    if (m_window.isVisible()) {
        requestSkipTaskbar(m_window, false);
    }
    m_window.showMinimized();
}

void TaskBarEntry::restoreWindow() {
    if (m_window.isMinimized()) {
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    }
}

bool TaskBarEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window) {
        // Spontaneous events come from the window system, for instance when it minimises the
        // window, and must not reset the flag.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            markSkipTaskbarBeforeMap(m_window, !m_entryKept);
        } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
            // A hidden window has no entry; it shows again without one.
            m_entryKept = false;
        } else if (event->type() == QEvent::WindowStateChange) {
            windowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
        }
    }
    return QObject::eventFilter(watched, event);
}

void TaskBarEntry::windowStateChanged(Qt::WindowStates oldState) {
    const bool wasMinimized = oldState.testFlag(Qt::WindowMinimized);
    if (m_window.isMinimized() && !wasMinimized) {
        // Whoever hears of it may hide the window, which must wait until Qt has finished with
        // the state change.
        QTimer::singleShot(0, this, &TaskBarEntry::minimized);
    } else if (!m_window.isMinimized() && wasMinimized && m_entryKept) {
        // Cleared first, since hideEntry() does nothing while the flag is set.
        m_entryKept = false;
        hideEntry();
    }
}

} // namespace fenra
