/*
 * Reports a left click once the button is released, and can restyle the label as a link.
 */
#include "widgets/click_label.h"

#include "widgets/readable_text_color.h"

#include <QMouseEvent>

namespace fenra {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::showAsLink() {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    ReadableTextColor::show(this, QPalette::WindowText, QColor(0, 0, 128));
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before the flag is cleared; a press on the label that is released outside it
    // gives no click.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, so nothing here touches the label after the slots have run.
    if (click) {
        emit clicked();
    }
}

} // namespace fenra
