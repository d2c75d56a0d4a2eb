// Finding an installed program by name, in the folders of PATH when the name has no folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fenra {

/// The path of the executable file; a bare name is looked up in PATH.
std::optional<std::string> FindProgram(std::string_view name);

/// As FindProgram, but every part of the name matches without regard to ASCII case, as the
/// names of a Windows file system do. An exact spelling wins; several other spellings that
/// fit equally are no answer.
std::optional<std::string> FindProgramIgnoringCase(std::string_view name);

} // namespace fenra
