/*
 * Puts a readable version of a chosen text colour into a widget's palette and works it out again
 * when the palette changes. The keeper is a direct child of its widget, which is how of finds it
 * again and why it is destroyed with the widget. It stores the colour as chosen, so each
 * correction starts from that and not from the one shown before.
 */
#include "widgets/readable_text_color.h"

#include "widgets/readable_color.h"

#include <QEvent>
#include <QWidget>

namespace fenra {

ReadableTextColor::ReadableTextColor(QWidget* widget, QPalette::ColorRole role)
    : QObject(widget), m_widget(widget), m_role(role) {
    widget->installEventFilter(this);
}

void ReadableTextColor::show(QWidget* widget, QPalette::ColorRole role, const QColor& chosen) {
    ReadableTextColor* keeper = of(widget);
    if (keeper == nullptr) {
        keeper = new ReadableTextColor(widget, role);
    }
    keeper->m_role = role;
    keeper->m_chosen = chosen;
    keeper->apply();
}

QColor ReadableTextColor::chosen(const QWidget* widget) {
    const ReadableTextColor* keeper = of(widget);
    return keeper == nullptr ? QColor() : keeper->m_chosen;
}

ReadableTextColor* ReadableTextColor::of(const QWidget* widget) {
    return widget->findChild<ReadableTextColor*>(QString(), Qt::FindDirectChildrenOnly);
}

bool ReadableTextColor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget && (event->type() == QEvent::PaletteChange ||
                                event->type() == QEvent::ApplicationPaletteChange)) {
        apply();
    }
    return QObject::eventFilter(watched, event);
}

void ReadableTextColor::apply() {
    QPalette palette = m_widget->palette();
    const QColor shown = readableOn(m_chosen, palette.color(QPalette::Window));
    // Setting the palette raises a palette change of its own.
    if (palette.color(m_role) == shown && palette.isBrushSet(QPalette::Active, m_role)) {
        // The nested call that setPalette below causes through eventFilter ends here, because the
        // role then already holds the colour.
        return;
    }
    palette.setColor(m_role, shown);
    m_widget->setPalette(palette);
}

} // namespace fenra
