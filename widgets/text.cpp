/*
 * Both directions go through UTF-8, which QString converts to and from std::string.
 */
#include "widgets/text.h"

#include "core/code_page.h"

namespace fenra {

QString toQt(std::string_view cp1252) {
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

std::optional<std::string> fromQt(const QString& text) {
    return utf8ToCp1252(text.toStdString());
}

} // namespace fenra
