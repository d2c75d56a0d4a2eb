// Text fields whose text goes into the program's files accept only what those files can hold.
#pragma once

#include <QValidator>
#include <string>

class QLineEdit;

namespace fenra {

/// Accepts text that Windows-1252 can hold and that has no line break.
class Cp1252Validator final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

/// Puts a Cp1252Validator on the field.
void acceptCp1252Only(QLineEdit* field);

/// The field's text in Windows-1252; the field must accept Windows-1252 only.
std::string cp1252Text(const QLineEdit* field);

} // namespace fenra
