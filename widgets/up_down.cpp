/*
 * Adds two arrow buttons to a line edit supplied by the caller and steps the whole number in it.
 * Clicks and the edit's Up and Down keys meet in step, which reads through Position and writes
 * through setPosition, so typed text is taken into account before each step. position_ is the
 * fallback for text that does not parse.
 */
#include "widgets/up_down.h"

#include "core/conversion.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fenra {

// The edit must not be null, and placing it is left to the caller, as the layout here holds the
// buttons alone. Its text is not touched either: position_ starts at min, but nothing is shown
// until setPosition runs.
TUpDown::TUpDown(QLineEdit* associate, int min, int max, QWidget* parent)
    : QWidget(parent), associate_(associate), up_(new QToolButton(this)),
      down_(new QToolButton(this)), min_(min), max_(max), position_(min) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFixedWidth(16);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    associate_->installEventFilter(this);
}

void TUpDown::setAccessibleNames(const QString& field) {
    associate_->setAccessibleName(field);
    up_->setAccessibleName(field + QStringLiteral(" up"));
    down_->setAccessibleName(field + QStringLiteral(" down"));
}

int TUpDown::Position() {
    const auto typed = tryStrToInt(associate_->text().toStdString());
    if (typed) {
        // Clamps the result, not the text: with a range of 0 to 59, a typed 75 returns 59 and
        // stays visible until setPosition.
        position_ = std::clamp(*typed, min_, max_);
    }
    return position_;
}

void TUpDown::setPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    associate_->setText(QString::number(position_));
}

void TUpDown::step(int delta) {
    // This is the state of the arrows' widget, not the edit's, so disabling it also stops the keys
    // from stepping while the edit still accepts typing.
    if (!isEnabled()) {
        return;
    }
    setPosition(Position() + delta);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace fenra
