// The base of the program's dialogs: default and cancel buttons, and buttons that close.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>

class QPushButton;

namespace fenra {

class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;

    /// Buttons marked default, in control order: Enter presses the focused button, else the
    /// first enabled one of these.
    void setDefaultButtons(QList<QPushButton*> buttons);
    const QList<QPushButton*>& defaultButtons() const { return m_defaultButtons; }
    /// Esc presses this button.
    void setCancelButton(QPushButton* button);
    /// The button Enter presses now, if any; it alone carries the default frame.
    QPushButton* enterButton() const;

    /// A button that closes the dialog with `result`: the result is set before the handler
    /// runs, so the dialog closes even when the handler fails.
    void connectClosingButton(QPushButton* button, int result, std::function<void()> handler = {});

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateDefaultFrame();

    QList<QPushButton*> m_defaultButtons;
    /// Every button of the dialog, known once it is shown.
    QList<QPointer<QPushButton>> m_buttons;
    QPushButton* m_cancelButton = nullptr;
    QMetaObject::Connection m_focusWatch;
};

} // namespace fenra
