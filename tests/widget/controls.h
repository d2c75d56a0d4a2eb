// Finds a window's controls as a user does: by the text they show or the name a screen reader
// reads, never by how the code calls them.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace fenra::test {

/// What a user knows the control by: the name a screen reader reads, else the caption it
/// shows, without the mnemonic's ampersand.
inline QString knownAs(const QWidget& control) {
    if (!control.accessibleName().isEmpty()) {
        return control.accessibleName();
    }
    QString caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        caption = button->text();
    } else if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        caption = label->text();
    }
    return caption.remove(QLatin1Char('&'));
}

/// The controls of this type inside `window` (not those of a window it opened), in reading
/// order: top to bottom, then left to right.
template <typename Control> QList<Control*> controlsOf(const QWidget& window) {
    QList<Control*> found;
    for (Control* control : window.findChildren<Control*>()) {
        if (control->window() == window.window()) {
            found << control;
        }
    }
    const auto place = [&window](const Control* control) {
        const QPoint at = control->mapTo(&window, QPoint(0, 0));
        return std::pair(at.y(), at.x());
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const Control* a, const Control* b) { return place(a) < place(b); });
    return found;
}

/// Every control of `window` known as `name`, in reading order.
template <typename Control = QWidget>
QList<Control*> controlsCalled(const QWidget& window, const QString& name) {
    QList<Control*> found = controlsOf<Control>(window);
    found.removeIf([&name](const Control* control) { return knownAs(*control) != name; });
    return found;
}

/// The one control of `window` known as `name`; std::logic_error when there is none or more.
template <typename Control = QWidget>
Control* controlCalled(const QWidget& window, const QString& name) {
    const QList<Control*> found = controlsCalled<Control>(window, name);
    if (found.size() != 1) {
        throw std::logic_error(std::to_string(found.size()) + " controls called \"" +
                               name.toStdString() + '"');
    }
    return found.first();
}

inline QAbstractButton* button(const QWidget& window, const QString& caption) {
    return controlCalled<QAbstractButton>(window, caption);
}

inline QPushButton* pushButton(const QWidget& window, const QString& caption) {
    return controlCalled<QPushButton>(window, caption);
}

/// The button `caption` in the frame titled `frame`.
inline QPushButton* buttonIn(const QWidget& window, const QString& frame, const QString& caption) {
    for (const QGroupBox* box : controlsOf<QGroupBox>(window)) {
        if (box->title() == frame) {
            return controlCalled<QPushButton>(*box, caption);
        }
    }
    throw std::logic_error("no frame \"" + frame.toStdString() + '"');
}

/// The window's one control of this type, as "the month box" of a window with one drop-down.
template <typename Control> Control* onlyControl(const QWidget& window) {
    const QList<Control*> found = controlsOf<Control>(window);
    if (found.size() != 1) {
        throw std::logic_error(std::to_string(found.size()) + " controls of the type asked for");
    }
    return found.first();
}

inline QLineEdit* field(const QWidget& window, const QString& accessibleName) {
    return controlCalled<QLineEdit>(window, accessibleName);
}

/// The label shown right of the label `caption`, on its line: a value the window shows.
inline QLabel* labelRightOf(const QWidget& window, const QString& caption) {
    const QLabel* leading = controlCalled<QLabel>(window, caption);
    const auto placeOf = [&window](const QWidget* control) {
        return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
    };
    const QRect lead = placeOf(leading);
    for (QLabel* label : controlsOf<QLabel>(window)) {
        const QRect place = placeOf(label);
        if (place.left() > lead.left() && place.top() < lead.bottom() &&
            place.bottom() > lead.top()) {
            return label;
        }
    }
    throw std::logic_error("no label right of \"" + caption.toStdString() + '"');
}

} // namespace fenra::test
