#include "widgets/double_click.h"

#include "widgets/guard.h"

#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace fenra {

namespace {

class DblClickFilter final : public QObject {
public:
    DblClickFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), control_(control), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A disabled control's filter still sees the mouse; its handler must not run.
        if (watched == control_ && control_->isEnabled() &&
            event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            runGuarded(handler_);
        }
        return false;
    }

private:
    QWidget* control_;
    std::function<void()> handler_;
};

} // namespace

void connectDblClick(QWidget* control, std::function<void()> handler) {
    new DblClickFilter(control, std::move(handler));
}

} // namespace fenra
