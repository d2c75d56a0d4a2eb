#include "widgets/cp1252_validator.h"

#include "widgets/text.h"

#include <QLineEdit>

namespace fenra {

QValidator::State Cp1252Validator::validate(QString& input, int& /*position*/) const {
    const bool breaksLine = input.contains(QLatin1Char('\r')) || input.contains(QLatin1Char('\n'));
    return !breaksLine && FromQt(input) ? Acceptable : Invalid;
}

void AcceptCp1252Only(QLineEdit* field) {
    field->setValidator(new Cp1252Validator(field));
}

std::string Cp1252Text(const QLineEdit* field) {
    return FromQt(field->text()).value();
}

} // namespace fenra
