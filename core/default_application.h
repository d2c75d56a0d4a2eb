// The desktop's default application for a kind of file or address, by the freedesktop rules.
#pragma once

#include "core/desktop_entry.h"

#include <optional>
#include <string_view>

namespace fenra {

/// The desktop entry of the default application for the MIME type ("x-scheme-handler/http"
/// for web addresses), from the mimeapps.list files of the user, the desktop and the system,
/// then the installed applications that declare the type. Empty when none is installed.
std::optional<DesktopEntry> defaultApplication(std::string_view mimeType);

} // namespace fenra
