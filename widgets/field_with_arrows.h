// A number field and its up-down arrows side by side, as one control.
#pragma once

class QLineEdit;
class QWidget;

namespace fenra {

class TUpDown;

/// A box holding the field with its arrows at the field's height.
QWidget* fieldWithArrows(QWidget* owner, QLineEdit* field, TUpDown* upDown);

} // namespace fenra
