/*
 * Watches a control through an event filter and runs the handler on a left double click, leaving
 * the event itself to the control.
 */
#include "widgets/double_click.h"

#include "widgets/guard.h"

#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace fenra {

namespace {

class DoubleClickFilter final : public QObject {
public:
    // The control is also the parent, so the filter is deleted with it and needs no other owner.
    DoubleClickFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), m_control(control), m_handler(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A disabled control's filter still sees the mouse; its handler must not run.
        if (watched == m_control && m_control->isEnabled() &&
            event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            runGuarded(m_handler);
        }
        // False in each case, so the control still handles the double click itself.
        return false;
    }

private:
    QWidget* m_control;
    std::function<void()> m_handler;
};

} // namespace

void connectDoubleClick(QWidget* control, std::function<void()> handler) {
    new DoubleClickFilter(control, std::move(handler));
}

} // namespace fenra
