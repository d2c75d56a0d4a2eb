#include "shell/start_directory.h"

namespace fenra {

std::string StartDirectory;

} // namespace fenra
