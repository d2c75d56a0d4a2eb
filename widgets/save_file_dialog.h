// The file-save dialog: Qt's, behind one entry point that tests can answer.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace fenra {

class SaveFileDialog final {
public:
    explicit SaveFileDialog(QWidget* owner) : m_owner(owner) {}

    /// Qt's name filters, "description (*.ext)", one extension each.
    void setFilters(const QStringList& filters) { m_filters = filters; }
    /// The file confirmed last, given the extension of the chosen filter when it has none of
    /// the filters' extensions.
    const QString& fileName() const { return m_fileName; }

    /// Runs the dialog (Qt asks before an existing file is replaced); true when the user
    /// confirmed a name.
    bool execute();

private:
    QWidget* m_owner;
    QStringList m_filters;
    QString m_fileName;
};

/// While alive, file-save dialogs are answered from `answers` instead of being shown: a name
/// is confirmed (with the first filter), nullopt cancels (so does an empty queue).
class SaveDialogAnswers final {
public:
    explicit SaveDialogAnswers(std::deque<std::optional<QString>> scripted = {});
    ~SaveDialogAnswers();
    SaveDialogAnswers(const SaveDialogAnswers&) = delete;
    SaveDialogAnswers& operator=(const SaveDialogAnswers&) = delete;

    std::deque<std::optional<QString>> answers;
    /// The filters of each dialog answered, in order.
    std::vector<QStringList> shown;
};

} // namespace fenra
