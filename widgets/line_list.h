// A list of text lines in one font, each shown as it is: holds no item object a line, so that
// tens of thousands of lines fill it at once.
#pragma once

#include <QListView>
#include <QStringList>
#include <QStringListModel>

namespace fenra {

class LineList final : public QListView {
    Q_OBJECT
public:
    explicit LineList(QWidget* parent = nullptr);

    /// Shows these lines in place of those before, none of them selected.
    void setLines(const QStringList& lines);
    QStringList lines() const { return m_lines.stringList(); }
    int count() const { return m_lines.rowCount(); }
    void clear() { setLines({}); }

private:
    QStringListModel m_lines;
};

} // namespace fenra
