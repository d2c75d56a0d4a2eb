// Where the main window stands and how large it is, in the outer sizes fenra.ini holds.
#include "gui/main_window.h"

#include "data/settings_file.h"

namespace fenra {

void MainWindow::placeFromFile(const WindowPlace& at) {
    // The file holds the outer size; the frame the window manager adds is taken off it.
    const QSize frame = frameGeometry().size() - size();
    move(at.left, at.top);
    resize(at.width - frame.width(), at.height - frame.height());
    m_loadedPlace = QRect(at.left, at.top, at.width, at.height);
    m_placedSize = size();
}

WindowPlace MainWindow::outerPlace() const {
    const QRect outer = frameGeometry();
    const bool framed = outer.size() != size();
    // Unframed, the frame is unknown and the file's place is the best there is; framed but
    // never laid out since, the inside still holds the file's outer size. Either way the
    // file gets back what it held rather than a size that grows by the frame at every start.
    if (m_loadedPlace.isValid() && (!framed || size() == m_placedSize)) {
        const QPoint at = framed ? outer.topLeft() : m_loadedPlace.topLeft();
        return {at.x(), at.y(), m_loadedPlace.width(), m_loadedPlace.height()};
    }
    return {outer.x(), outer.y(), outer.width(), outer.height()};
}

} // namespace fenra
