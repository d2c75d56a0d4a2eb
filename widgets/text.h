// Texts cross from the files' Windows-1252 to Qt's Unicode here, and only here.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace fenra {

QString toQt(std::string_view cp1252);

/// Empty when the text holds a character that Windows-1252 cannot hold.
std::optional<std::string> fromQt(const QString& text);

} // namespace fenra
