// Message boxes, through one service so that tests can read and answer them.
#pragma once

#include <QString>
#include <deque>
#include <vector>

namespace fenra {

enum class MessageKind { Plain, Information, Warning, Question, Error };

struct RecordedMessage {
    MessageKind kind;
    QString caption;
    QString text;
};

/// Plain box: caption the application title, one OK button.
void showMessage(const QString& text);
/// Plain box with its own caption.
void showMessageBox(const QString& text, const QString& caption);
void showInformation(const QString& text);
void showWarning(const QString& text);
/// Information box with Yes and No; true for Yes.
bool askYesNo(const QString& text);
/// The error box of the top-level handler.
void showError(const QString& text);

/// While alive, boxes are logged instead of shown and questions answered from `answers`
/// (No when it runs out).
class MessageRecorder final {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<RecordedMessage> messages;
    std::deque<bool> answers;

    /// The texts of the logged boxes, in order.
    QStringList texts() const;
};

} // namespace fenra
