/*
 * Limits a line edit to text that fromQt can convert, and reads it back converted.
 */
#include "widgets/cp1252_validator.h"

#include "widgets/text.h"

#include <QLineEdit>

namespace fenra {

// Never answers Intermediate, so unsuitable input is refused as it is entered.
QValidator::State Cp1252Validator::validate(QString& input, int& /*position*/) const {
    const bool breaksLine = input.contains(QLatin1Char('\r')) || input.contains(QLatin1Char('\n'));
    return !breaksLine && fromQt(input) ? Acceptable : Invalid;
}

void acceptCp1252Only(QLineEdit* field) {
    field->setValidator(new Cp1252Validator(field));
}

std::string cp1252Text(const QLineEdit* field) {
    return fromQt(field->text()).value();
}

} // namespace fenra
