/*
 * Turns a widget's mouse events into calls of click and double-click handlers by means of event
 * filters. Each filter is a child of its control, so Qt deletes it together with the control and
 * the caller has nothing to keep. The filters return false throughout, so the control still
 * handles its events as usual.
 */
#include "platform/gui/mouse_events.h"

#include "platform/gui/guard.h"

#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace fenra {

namespace {

class ClickFilter final : public QObject {
public:
    ClickFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), control_(control), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            // Qt sends press, release, double click, release for a double click. The flag makes
            // the last release not count, so the handler runs once, on the first release.
            inDoubleClick_ = true;
            break;
        case QEvent::MouseButtonRelease:
            if (isLeftReleaseInside(static_cast<QMouseEvent*>(event)) && !inDoubleClick_) {
                RunGuarded(handler_);
            }
            // Cleared on the release of whichever button, so that the next click counts again.
            inDoubleClick_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool isLeftReleaseInside(const QMouseEvent* event) const {
        // The widget that took the press also gets the release when the pointer has left it, so a
        // press dragged outside is ruled out here; position() is relative to the control, as
        // rect() is.
        return event->button() == Qt::LeftButton &&
               control_->rect().contains(event->position().toPoint());
    }

    QWidget* control_;
    std::function<void()> handler_;
    bool inDoubleClick_ = false;
};

class DblClickFilter final : public QObject {
public:
    DblClickFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), control_(control), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            RunGuarded(handler_);
        }
        return false;
    }

private:
    QWidget* control_;
    std::function<void()> handler_;
};

} // namespace

void ConnectClick(QWidget* control, std::function<void()> handler) {
    new ClickFilter(control, std::move(handler));
}

void ConnectDblClick(QWidget* control, std::function<void()> handler) {
    new DblClickFilter(control, std::move(handler));
}

} // namespace fenra
