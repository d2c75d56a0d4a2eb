/*
 * Finds the window program and replaces the running process with it; the code after execv is
 * reached only when that did not happen.
 */
#include "cli/window_program.h"

#include "core/fenra_programs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace fenra {

int startWindowProgram(char** argv) {
    const std::optional<std::string> program = programBesideThisOne(WindowProgramName);
    if (program) {
        ::execv(program->c_str(), argv);
    }
    // Saved before anything is printed, since printing may change errno.
    const int error = errno;
    std::fprintf(stderr, "fenra: cannot start %s: %s\n",
                 program ? program->c_str() : WindowProgramName.data(), std::strerror(error));
    return error == ENOENT ? 127 : 126;
}

} // namespace fenra
