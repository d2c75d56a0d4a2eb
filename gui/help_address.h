// The address of the local help page fenra.htm in the start folder.
#pragma once

#include <string>

namespace fenra {

/// For a drive path (C:\Tools\Fenra) the browser form file://C|/Tools/Fenra/fenra.htm; for any
/// other folder the percent-encoded file:// URL of fenra.htm in it.
std::string localHelpAddress(const std::string& startDirectory);

} // namespace fenra
