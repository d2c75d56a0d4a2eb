// The fenra command: the command line without the window's libraries. What needs them (the
// window, --import and --export) runs in the window program, which this process becomes.
#include "cli/command_line_options.h"
#include "cli/window_program.h"

namespace {

// The window program gets the arguments exactly as given, not as the options were read.
char** givenArguments = nullptr;

int runInWindowProgram(const fenra::GivenOptions&) {
    return fenra::startWindowProgram(givenArguments);
}

} // namespace

int main(int argc, char** argv) {
    givenArguments = argv;
    const std::optional<int> status =
        fenra::runCommandLine(argc, argv, {runInWindowProgram, runInWindowProgram});
    return status ? *status : fenra::startWindowProgram(argv);
}
