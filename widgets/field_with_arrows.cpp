/*
 * Packs a field and its arrows into one new widget without gaps.
 */
#include "widgets/field_with_arrows.h"

#include "widgets/up_down.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace fenra {

QWidget* fieldWithArrows(QWidget* owner, QLineEdit* field, TUpDown* upDown) {
    auto* box = new QWidget(owner);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    upDown->setFixedHeight(field->sizeHint().height());
    layout->addWidget(field);
    layout->addWidget(upDown);
    // Fixed both ways, so spare room in an outer layout does not stretch the pair.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

} // namespace fenra
