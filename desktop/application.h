// The application object: title, minimise handling, restore, terminate and the task-bar entry.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace fenra {

class TApplication final : public QObject {
    Q_OBJECT
public:
    static TApplication& instance();

    QString Title;

    /// Called when the main window is minimised by the user.
    std::function<void()> OnMinimize;

    /// The main window: its minimising calls OnMinimize, and it keeps no task-bar entry.
    void setMainForm(QWidget* form);
    /// Hides the main window's task-bar entry (again, when something brought it back).
    void HideTaskbarEntry();
    /// Minimises the main window to an ordinary task-bar entry, for a desktop that has no
    /// notification area to hide it in; the entry goes again when the window is restored.
    void minimizeWithTaskbarEntry();
    bool taskbarEntryHidden() const { return !entryKept_; }

    /// Ends the program as soon as the event loop runs (at once when it is running).
    void Terminate();
    bool Terminated() const { return terminated_; }
    void clearTerminateForTests() { terminated_ = false; }

    /// Brings a minimised main window back to its normal state.
    void Restore(QWidget* mainWindow);
    /// Delivers the events that are waiting.
    void processMessages();

    /// Runs the event loop until the main window closes or Terminate was called.
    int Run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TApplication() = default;
    void mainFormStateChanged(Qt::WindowStates oldState);

    bool terminated_ = false;
    bool running_ = false;
    QPointer<QWidget> mainForm_;
    bool entryKept_ = false;
};

inline TApplication& Application() {
    return TApplication::instance();
}

} // namespace fenra
