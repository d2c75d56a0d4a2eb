// A radio button that also reports double clicks, as the VCL's does.
#pragma once

#include <QRadioButton>

namespace fenra {

class TRadioButton final : public QRadioButton {
    Q_OBJECT
public:
    TRadioButton(const QString& caption, QWidget* parent);

signals:
    /// Only while enabled.
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace fenra
