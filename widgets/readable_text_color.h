// Keeps a widget's text in its chosen colour, lifted while the window's background is dark.
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>

class QWidget;

namespace fenra {

class ReadableTextColor final : public QObject {
    Q_OBJECT
public:
    /// Shows `chosen` as the `role` colour of `widget`, which is drawn on its palette's window
    /// colour, and follows every later palette change.
    static void show(QWidget* widget, QPalette::ColorRole role, const QColor& chosen);
    /// The colour last chosen for `widget`, whatever is shown; invalid when none was.
    static QColor chosen(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReadableTextColor(QWidget* widget, QPalette::ColorRole role);
    static ReadableTextColor* of(const QWidget* widget);
    void apply();

    QWidget* m_widget;
    QPalette::ColorRole m_role;
    QColor m_chosen;
};

} // namespace fenra
