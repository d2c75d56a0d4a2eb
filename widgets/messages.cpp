#include "widgets/messages.h"

#include "desktop/program_title.h"
#include "widgets/modal.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace fenra {

namespace {

MessageRecorder* recorder = nullptr;

// The title bar's icon and buttons beside the caption, as window managers draw them.
constexpr int TitleBarButtonsWidth = 96;

// A box sizes itself to its text; a longer caption would be cut in the title bar. QMessageBox
// keeps no minimum width of its own, so a row of its grid holds the room.
void widenForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarButtonsWidth;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

bool present(MessageKind kind, const QString& caption, const QString& text) {
    if (recorder != nullptr) {
        recorder->messages.push_back({kind, caption, text});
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
    const bool question = kind == MessageKind::Question;
    box.setStandardButtons(question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    if (question) {
        box.setDefaultButton(QMessageBox::Yes);
    }
    // Last: the box lays itself out again whenever its icon or buttons change.
    widenForCaption(box);
    return showModal(box) == QMessageBox::Yes && question;
}

} // namespace

void showMessage(const QString& text) {
    present(MessageKind::Plain, programTitle(), text);
}

void showMessageBox(const QString& text, const QString& caption) {
    present(MessageKind::Plain, caption, text);
}

void showInformation(const QString& text) {
    present(MessageKind::Information, QStringLiteral("Information"), text);
}

void showWarning(const QString& text) {
    present(MessageKind::Warning, QStringLiteral("Warning"), text);
}

bool askYesNo(const QString& text) {
    return present(MessageKind::Question, QStringLiteral("Information"), text);
}

void showError(const QString& text) {
    present(MessageKind::Error, programTitle(), text);
}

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
