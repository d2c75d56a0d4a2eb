/*
 * Turns the arguments into one command and runs it. The toolkit's options are taken out first; if
 * nothing is left, the caller is told to open the window. Otherwise the rest is read against a
 * table of options, whose entry for the command holds the function to run. The same table gives
 * the usage text, so help and parsing cannot drift apart.
 */
#include "cli/command_line_options.h"

#include "cli/list_command.h"
#include "cli/program_options.h"
#include "cli/toolkit_options.h"
#include "core/conversion.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace fenra {

namespace {

int printUsage(const GivenOptions&);
int printVersion(const GivenOptions&);
bool isDayCount(std::string_view value);

constexpr const char* Program = "fenra";

// In the order of the usage text.
std::array<ProgramOption, 6> optionsWith(const ExchangeCommands& exchange) {
    return {{
        {"--list", "", "print today's lines and birthday lists as the window shows them, and end",
         listBirthdays, ""},
        {"--days", "N", "with --list: look N days ahead instead of the view setting", nullptr,
         "--list", isDayCount, "a whole number N from 0 up"},
        {"--import", "FILE",
         "add the birthdays of the address book FILE (vCard) to fenra.fdb, and end",
         exchange.importFile, ""},
        {"--export", "FILE",
         "write every birthday to FILE, a calendar (.ics) or address book (.vcf), and end",
         exchange.exportFile, ""},
        {"--help", "", "print this help and end", printUsage, ""},
        {"--version", "", "print the version and end", printVersion, ""},
    }};
}

// The options, then what they never touch.
std::string usage(const std::array<ProgramOption, 6>& options) {
    return usageText(options, Program) +
           "\nThe address books chosen in the View settings are shown beside fenra.fdb and only "
           "read;\n--import and --export work on fenra.fdb alone.\n";
}

int printUsage(const GivenOptions&) {
    // The empty ExchangeCommands leaves the functions of "--import" and "--export" null. That does
    // here, since the usage text reads only names, placeholders and help; such a table is not fit
    // for `readOptions`.
    std::fputs(usage(optionsWith({})).c_str(), stdout);
    return 0;
}

bool isDayCount(std::string_view value) {
    // Text that is no number gives no value and is refused like a negative one.
    const std::optional<int> days = tryStrToInt(value);
    return days && *days >= 0;
}

int printVersion(const GivenOptions&) {
    std::printf("Fenra 2.1 (version %s)\n", FENRA_VERSION);
    return 0;
}

} // namespace

std::optional<int> runCommandLine(int argc, char** argv, const ExchangeCommands& exchange) {
    // The window reads the toolkit's options itself, a session restart's among them.
    const std::vector<std::string> arguments =
        withoutToolkitOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (arguments.empty()) {
        return std::nullopt;
    }
    // Has to outlive `request`, whose command points into this table.
    const std::array<ProgramOption, 6> options = optionsWith(exchange);
    const OptionsRequest request = readOptions(options, arguments);
    if (!request.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", Program, request.error.c_str(), usage(options).c_str());
        return 2;
    }
    // Not null here: there is at least one argument, and a qualifier without its command has
    // already been refused ("--days 3" alone gives "'--days' goes with '--list'").
    return request.command->run(request.options);
}

} // namespace fenra
