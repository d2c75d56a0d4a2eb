// The command line a desktop entry's Exec line gives for opening one address.
#pragma once

#include "core/desktop_entry.h"

#include <string>
#include <string_view>
#include <vector>

namespace fenra {

/// The entry's Exec arguments with their field codes expanded, by the freedesktop rules:
/// %u and %U give the address as one argument; %f and %F its local path when it is a file://
/// address (else the address); %i gives "--icon" and the Icon, or nothing without one; %c the
/// Name; %k the entry's own path; %% a "%"; any other code is dropped, and an argument that
/// was only a dropped code with it. An Exec line without an address code gets the address as
/// a last argument.
std::vector<std::string> execArguments(const DesktopEntry& entry, std::string_view address);

} // namespace fenra
