/*
 * Shows the program's message boxes, all through present(), which picks icon and buttons by kind
 * and waits until the user closes the box. While a MessageRecorder is active, present() stores
 * each message in it instead and answers questions from its queue, so no box appears.
 */
#include "platform/gui/messages.h"

#include "platform/gui/application.h"

#include <QApplication>
#include <QMessageBox>

namespace fenra {

namespace {

MessageRecorder* recorder = nullptr;

// Gives true only for a question answered with Yes; for the other kinds the result is false and
// their callers ignore it.
bool present(MessageKind kind, const QString& caption, const QString& text) {
    if (recorder != nullptr) {
        recorder->messages.push_back({kind, caption, text});
        // A question with no queued answer counts as No: with answers holding just true, the first
        // AskYesNo returns true and the second false.
        if (kind != MessageKind::Question || recorder->answers.empty()) {
            return false;
        }
        const bool answer = recorder->answers.front();
        recorder->answers.pop_front();
        return answer;
    }
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (kind) {
    case MessageKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageKind::Information:
    // A question has the same icon as an information; its Yes and No buttons, set below, tell them
    // apart.
    case MessageKind::Question:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    if (kind == MessageKind::Question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return false;
}

} // namespace

void ShowMessage(const QString& text) {
    present(MessageKind::Plain, Application().Title, text);
}

void ShowMessageBox(const QString& text, const QString& caption) {
    present(MessageKind::Plain, caption, text);
}

void ShowInformation(const QString& text) {
    present(MessageKind::Information, QStringLiteral("Information"), text);
}

void ShowWarning(const QString& text) {
    present(MessageKind::Warning, QStringLiteral("Warning"), text);
}

bool AskYesNo(const QString& text) {
    return present(MessageKind::Question, QStringLiteral("Information"), text);
}

void ShowError(const QString& text) {
    present(MessageKind::Error, Application().Title, text);
}

// Recorders do not nest: a second one replaces the first, and the end of either brings back the
// real boxes, so one must end before the next begins.
MessageRecorder::MessageRecorder() {
    recorder = this;
}

MessageRecorder::~MessageRecorder() {
    recorder = nullptr;
}

QStringList MessageRecorder::texts() const {
    QStringList result;
    for (const auto& message : messages) {
        result << message.text;
    }
    return result;
}

} // namespace fenra
