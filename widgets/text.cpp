#include "widgets/text.h"

#include "core/code_page.h"

namespace fenra {

QString ToQt(std::string_view cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

std::optional<std::string> FromQt(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

} // namespace fenra
