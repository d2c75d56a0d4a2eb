/*
 * Obtains one file or folder name, either from a QFileDialog run through showModal or from
 * scripted answers. execute looks at the pointer answering first: while it is set, the filters are
 * logged, one queued answer is used up and no dialog is created. Both paths take their filters
 * from nameFilters, and both store a name only on confirmation.
 */
#include "widgets/open_file_dialog.h"

#include "widgets/modal.h"

#include <QFileDialog>

namespace fenra {

namespace {

// Set and cleared by OpenDialogAnswers, without keeping an earlier value, so only one such object
// should be alive at a time.
OpenDialogAnswers* answering = nullptr;

// "*.*" matches every file on Windows but only names with a dot here.
QString qtPatterns(const QString& patterns) {
    QStringList result;
    // Qt separates patterns by spaces, so each one is trimmed first: "*.txt; *.*" becomes "*.txt
    // *".
    for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        result << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    return result.join(QLatin1Char(' '));
}

} // namespace

QStringList OpenFileDialog::nameFilters() const {
    const QStringList parts = m_filter.split(QLatin1Char('|'));
    QStringList filters;
    // Stops before a description that has no patterns after it: "A|*.a|B" gives just "A (*.a)",
    // and an empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + QStringLiteral(" (") + qtPatterns(parts[i + 1]) + QLatin1Char(')');
    }
    return filters;
}

bool OpenFileDialog::execute() {
    if (answering != nullptr) {
        answering->shown.push_back(nameFilters());
        std::optional<QString> answer;
        if (!answering->answers.empty()) {
            answer = answering->answers.front();
            answering->answers.pop_front();
        }
        if (answer) {
            m_fileName = *answer;
        }
        return answer.has_value();
    }
    QFileDialog dialog(m_owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(m_choosesFolder ? QFileDialog::Directory : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ShowDirsOnly, m_choosesFolder);
    // The descriptions already name their patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(nameFilters());
    if (showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    m_fileName = dialog.selectedFiles().constFirst();
    return true;
}

OpenDialogAnswers::OpenDialogAnswers(std::deque<std::optional<QString>> scripted)
    : answers(std::move(scripted)) {
    answering = this;
}

OpenDialogAnswers::~OpenDialogAnswers() {
    answering = nullptr;
}

} // namespace fenra
