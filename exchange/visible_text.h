// Text from an address book made safe to show on a terminal: control characters become visible.
#pragma once

#include <string>
#include <string_view>

namespace fenra {

/// `text` with every C0 control, DEL and C1 control written as "\x1b"; a C1 byte outside a
/// UTF-8 sequence too, since a terminal may take it as one. Everything else stays as it is.
std::string visibleControls(std::string_view text);

} // namespace fenra
