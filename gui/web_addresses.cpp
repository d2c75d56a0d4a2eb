/*
 * Takes both addresses from macros that the build must define.
 */
#include "gui/web_addresses.h"

namespace fenra {

const std::string_view OnlineHelpUrl = FENRA_ONLINE_HELP_URL;
const std::string_view HomepageUrl = FENRA_HOMEPAGE_URL;

} // namespace fenra
