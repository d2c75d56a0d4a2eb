#include "widgets/line_list.h"

namespace fenra {

LineList::LineList(QWidget* parent) : QListView(parent) {
    setModel(&m_lines);
    // The lines are shown, not edited: a double click is the window's.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void LineList::setLines(const QStringList& lines) {
    m_lines.setStringList(lines);
}

} // namespace fenra
