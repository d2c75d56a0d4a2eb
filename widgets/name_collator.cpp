/*
 * Builds a new QCollator from the default QLocale on each call.
 */
#include "widgets/name_collator.h"

#include <QLocale>

namespace fenra {

QCollator nameCollator() {
    const QLocale locale;
    return QCollator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
}

} // namespace fenra
