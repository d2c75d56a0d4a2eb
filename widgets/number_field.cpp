/*
 * Couples a line edit with two arrow buttons into one whole-number control. Arrow clicks and the
 * Up and Down keys, which an event filter catches on the edit, both end in step, which reads the
 * text, adds the delta and writes the clamped result back. The text is the working copy; m_value
 * remembers the last number read or set and serves when the text does not parse.
 */
#include "widgets/number_field.h"

#include "core/conversion.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fenra {

namespace {
constexpr int ArrowWidth = 16;
constexpr int ApartGap = 2;
} // namespace

// addArrow runs in the initializer list before m_minimum, m_maximum and m_value are set, so it
// must not read them. The edit starts out empty, and value() gives the minimum until a number is
// typed or set.
NumberField::NumberField(int minimum, int maximum, QWidget* parent, ArrowPlacement placement)
    : QWidget(parent), m_field(new QLineEdit(this)), m_upArrow(addArrow(Qt::UpArrow, 1)),
      m_downArrow(addArrow(Qt::DownArrow, -1)), m_minimum(minimum), m_maximum(maximum),
      m_value(minimum) {
    const bool joined = placement == ArrowPlacement::Joined;
    auto* arrows = new QWidget(this);
    if (joined) {
        // The arrows take the field's height, whatever font it gets later.
        arrows->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    }
    auto* column = new QVBoxLayout(arrows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_upArrow);
    column->addWidget(m_downArrow);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(joined ? 0 : ApartGap);
    row->addWidget(m_field);
    row->addWidget(arrows);
    setSizePolicy(QSizePolicy::Fixed, joined ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    m_field->installEventFilter(this);
}

QToolButton* NumberField::addArrow(Qt::ArrowType direction, int step) {
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(direction);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    arrow->setFixedWidth(ArrowWidth);
    connect(arrow, &QToolButton::clicked, this, [this, step] { this->step(step); });
    return arrow;
}

void NumberField::setAccessibleNames(const QString& field) {
    m_field->setAccessibleName(field);
    m_upArrow->setAccessibleName(field + QStringLiteral(" up"));
    m_downArrow->setAccessibleName(field + QStringLiteral(" down"));
}

// Reading clamps the result but leaves the text alone: with a range of 1 to 31, a typed 45 returns
// 31 while the field still shows 45.
int NumberField::value() {
    if (const auto typed = tryStrToInt(m_field->text().toStdString()); typed) {
        m_value = std::clamp(*typed, m_minimum, m_maximum);
    }
    return m_value;
}

void NumberField::setValue(int value) {
    m_value = std::clamp(value, m_minimum, m_maximum);
    m_field->setText(QString::number(m_value));
}

void NumberField::step(int delta) {
    if (isEnabled()) {
        // Typed text counts before the step: in a range of 1 to 31, a typed 40 is read as 31, so
        // one step down shows 30.
        setValue(value() + delta);
    }
}

bool NumberField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed even at an end of the range, where the number stays the same.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace fenra
