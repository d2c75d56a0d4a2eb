// The base of the program's dialogs: default and cancel buttons, and buttons that close.
#pragma once

#include <QDialog>
#include <QList>
#include <functional>

class QPushButton;

namespace fenra {

class TFormBase : public QDialog {
    Q_OBJECT
public:
    explicit TFormBase(QWidget* parent = nullptr);

    /// Buttons marked default, in control order: Enter presses the focused button, else the
    /// first enabled one of these.
    void SetDefaultButtons(QList<QPushButton*> buttons);
    const QList<QPushButton*>& DefaultButtons() const { return defaultButtons_; }
    /// Esc presses this button.
    void SetCancelButton(QPushButton* button);

    /// A button that closes the dialog with `result`: the result is set before the handler
    /// runs, so the dialog closes even when the handler fails.
    void ConnectClosingButton(QPushButton* button, int result, std::function<void()> handler = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<QPushButton*> defaultButtons_;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace fenra
