// The file-open dialog: Qt's, behind one entry point that tests can answer.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace fenra {

class OpenFileDialog final {
public:
    explicit OpenFileDialog(QWidget* owner) : m_owner(owner) {}

    /// Pairs of description and patterns, all separated by "|"; patterns by ";".
    void setFilter(const QString& filter) { m_filter = filter; }
    /// Chooses an existing folder in place of a file.
    void setChoosesFolder(bool folder) { m_choosesFolder = folder; }
    /// The file confirmed last; a cancelled dialog leaves it as it was.
    const QString& fileName() const { return m_fileName; }

    /// Runs the dialog; true when the user confirmed a file.
    bool execute();

    /// Filter as Qt's name filters ("description (patterns)").
    QStringList nameFilters() const;

private:
    QWidget* m_owner;
    QString m_filter;
    QString m_fileName;
    bool m_choosesFolder = false;
};

/// While alive, file-open dialogs are answered from `answers` instead of being shown: a name
/// is confirmed, nullopt cancels (so does an empty queue).
class OpenDialogAnswers final {
public:
    explicit OpenDialogAnswers(std::deque<std::optional<QString>> scripted = {});
    ~OpenDialogAnswers();
    OpenDialogAnswers(const OpenDialogAnswers&) = delete;
    OpenDialogAnswers& operator=(const OpenDialogAnswers&) = delete;

    std::deque<std::optional<QString>> answers;
    /// The name filters of each dialog answered, in order.
    std::vector<QStringList> shown;
};

} // namespace fenra
