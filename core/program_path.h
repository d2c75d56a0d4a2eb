// Finding an installed program by name, in the folders of PATH when the name has no folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fenra {

/// The path of the executable file; a bare name is looked up in PATH.
std::optional<std::string> findProgram(std::string_view name);

} // namespace fenra
