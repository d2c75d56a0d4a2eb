#include "cli/command_line_options.h"

#include "cli/exchange_options.h"
#include "cli/list_command.h"
#include "cli/program_options.h"
#include "cli/toolkit_options.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace fenra {

namespace {

int printUsage(const GivenOptions&);
int printVersion(const GivenOptions&);

constexpr auto Options = std::to_array<ProgramOption>({
    {"--list", "", "print today's lines and birthday lists as the window shows them, and end",
     listBirthdays, ""},
    {"--days", "N", "with --list: look N days ahead instead of the view setting", nullptr,
     "--list"},
    {"--import", "FILE", "add the birthdays of the address book FILE (vCard) to fenra.fdb, and end",
     importFromCommandLine, ""},
    {"--export", "FILE",
     "write every birthday to FILE, a calendar (.ics) or address book (.vcf), and end",
     exportFromCommandLine, ""},
    {"--help", "", "print this help and end", printUsage, ""},
    {"--version", "", "print the version and end", printVersion, ""},
});

constexpr const char* Program = "fenra";

// The options, then what they never touch.
std::string usage() {
    return usageText(Options, Program) +
           "\nThe address books chosen in the View settings are shown beside fenra.fdb and only "
           "read;\n--import and --export work on fenra.fdb alone.\n";
}

int printUsage(const GivenOptions&) {
    std::fputs(usage().c_str(), stdout);
    return 0;
}

int printVersion(const GivenOptions&) {
    std::printf("Fenra 2.1 (version %s)\n", FENRA_VERSION);
    return 0;
}

} // namespace

std::optional<int> runCommandLine(int argc, char** argv) {
    // The window reads the toolkit's options itself, a session restart's among them.
    const std::vector<std::string> arguments =
        withoutToolkitOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (arguments.empty()) {
        return std::nullopt;
    }
    const OptionsRequest request = readOptions(Options, arguments);
    if (!request.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", Program, request.error.c_str(), usage().c_str());
        return 2;
    }
    return request.command->run(request.options);
}

} // namespace fenra
