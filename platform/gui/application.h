// The application object: title, minimise handling, restore, terminate and the task-bar entry.
#pragma once

#include <QObject>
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

    /// Ends the program as soon as the event loop runs (at once when it is running).
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ClearTerminateForTests() { terminated_ = false; }

    /// Brings a minimised main window back to its normal state.
    void Restore(QWidget* mainWindow);
    /// Delivers the events that are waiting.
    void ProcessMessages();

    /// Runs the event loop until the main window closes or Terminate was called.
    int Run();

private:
    TApplication() = default;
    bool terminated_ = false;
};

inline TApplication& Application() {
    return TApplication::instance();
}

} // namespace fenra
