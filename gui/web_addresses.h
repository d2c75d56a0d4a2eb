// The two web addresses of the help, fixed when the program is built.
#pragma once

#include <string_view>

namespace fenra {

/// The online help page, opened by the help window's first link.
extern const std::string_view OnlineHelpUrl;
/// The program's home page, opened by the About box's link.
extern const std::string_view HomepageUrl;

} // namespace fenra
