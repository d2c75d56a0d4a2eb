// The main window's task-bar entry: none while it is on screen or in the tray, one while it
// stands minimised for a desktop that has no notification area.
#pragma once

#include <QObject>

class QWidget;

namespace fenra {

class TaskBarEntry final : public QObject {
    Q_OBJECT
public:
    /// Watches `window`, which keeps no task-bar entry from its first show on.
    explicit TaskBarEntry(QWidget& window);

    /// Hides the window's entry (again, when something brought it back).
    void hideEntry();
    /// Minimises the window to an ordinary task-bar entry; the entry goes again when the window
    /// is restored.
    void minimizeWithEntry();
    bool isEntryHidden() const { return !m_entryKept; }
    /// Brings a minimised window back to its normal state.
    void restoreWindow();

signals:
    /// The user minimised the window; sent once Qt has finished with the state change.
    void minimized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowStateChanged(Qt::WindowStates oldState);

    QWidget& m_window;
    bool m_entryKept = false;
};

} // namespace fenra
