#include "gui/start_directory.h"

namespace fenra {

std::string StartDirectory;

} // namespace fenra
