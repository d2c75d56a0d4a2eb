/*
 * Obtains a name to save under, from a QFileDialog run through showModal or, while a
 * SaveDialogAnswers is alive, from its queue without building a dialog. Both paths pass a
 * confirmed name through withExtension before storing it in m_fileName; a cancelled run leaves the
 * old name.
 */
#include "widgets/save_file_dialog.h"

#include "widgets/modal.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace fenra {

namespace {

// Not owned; the object it points to clears it on destruction.
SaveDialogAnswers* answering = nullptr;

/// "ics" of "iCalendar (*.ics)".
QString extensionOf(const QString& filter) {
    // Takes the first "*." pattern up to a space or closing bracket: "Text (*.txt *.log)" gives
    // "txt", while "All (*)" gives an empty string.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\*\\.([^ )]+)")).match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString withExtension(const QString& name, const QStringList& filters, const QString& chosen) {
    for (const QString& filter : filters) {
        // The extension of any filter will do, not just the chosen one's. With filters for ics and
        // csv, "Plan.CSV" stays as it is, while "plan.txt" with ics chosen becomes "plan.txt.ics".
        if (name.endsWith(QLatin1Char('.') + extensionOf(filter), Qt::CaseInsensitive)) {
            return name;
        }
    }
    return name + QLatin1Char('.') + extensionOf(chosen);
}

} // namespace

bool SaveFileDialog::execute() {
    if (answering != nullptr) {
        answering->shown.push_back(m_filters);
        std::optional<QString> answer;
        if (!answering->answers.empty()) {
            answer = answering->answers.front();
            answering->answers.pop_front();
        }
        if (answer) {
            m_fileName = withExtension(*answer, m_filters, m_filters.value(0));
        }
        return answer.has_value();
    }
    QFileDialog dialog(m_owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(m_filters);
    // Qt adds the suffix before it asks about replacing a file, so that it asks about the right
    // one.
    dialog.setDefaultSuffix(extensionOf(m_filters.value(0)));
    // Keeps the suffix in step with the filter the user switches to. The lambda borrows the local
    // dialog, whose destruction also ends the connection.
    QObject::connect(&dialog, &QFileDialog::filterSelected, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(extensionOf(filter));
    });
    if (showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    m_fileName =
        withExtension(dialog.selectedFiles().constFirst(), m_filters, dialog.selectedNameFilter());
    return true;
}

SaveDialogAnswers::SaveDialogAnswers(std::deque<std::optional<QString>> scripted)
    : answers(std::move(scripted)) {
    answering = this;
}

SaveDialogAnswers::~SaveDialogAnswers() {
    answering = nullptr;
}

} // namespace fenra
