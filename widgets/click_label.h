// A label that reports clicks, as the labels of the program's links need.
#pragma once

#include <QLabel>

namespace fenra {

class ClickLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    /// Shows the label as a link: navy, underlined, with the hand cursor.
    void showAsLink();

signals:
    /// A left click: pressed and released over the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace fenra
