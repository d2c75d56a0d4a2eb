/*
 * Filters the toolkit's own options out of an argument list, so that the program's option table
 * does not refuse them as unknown. Each argument is compared in its one-dash form with three
 * lists: options followed by a value, options that stand alone, and prefixes with the value joined
 * on. What matches none is kept.
 */
#include "cli/toolkit_options.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fenra {

namespace {

constexpr auto TakingAValue = std::to_array<std::string_view>({
    "-platform",
    "-platformpluginpath",
    "-platformtheme",
    "-plugin",
    "-qwindowgeometry",
    "-qwindowicon",
    "-qwindowtitle",
    "-session",
    "-style",
    "-stylesheet",
    "-display",
    "-name",
    "-title",
    "-visual",
});

constexpr auto Alone = std::to_array<std::string_view>({
    "-reverse",
    "-widgetcount",
    "-sync",
    "-nograb",
    "-dograb",
});

// Compared as prefixes, since the value is part of the same argument: "-style=fusion" is dropped
// alone, while "-style" also drops the argument after it.
constexpr auto Joined = std::to_array<std::string_view>({
    "-style=",
    "-stylesheet=",
    "-qmljsdebugger=",
});

// The toolkit reads "--session" as "-session"; our own options all have two dashes.
std::string_view withOneDash(std::string_view argument) {
    return argument.starts_with("--") ? argument.substr(1) : argument;
}

bool isIn(std::string_view name, auto names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isJoined(std::string_view argument) {
    return std::any_of(Joined.begin(), Joined.end(), [argument](std::string_view prefix) {
        return argument.starts_with(prefix);
    });
}

} // namespace

std::vector<std::string> withoutToolkitOptions(const std::vector<std::string>& arguments) {
    std::vector<std::string> kept;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = withOneDash(arguments[at]);
        if (isIn(argument, TakingAValue)) {
            // Skips the value too. When the option is the last argument, the loop simply ends.
            ++at;
        } else if (!isIn(argument, Alone) && !isJoined(argument)) {
            // Keeps the original spelling: "--list" was compared as "-list", but the option table
            // knows it only with two dashes.
            kept.push_back(arguments[at]);
        }
    }
    return kept;
}

} // namespace fenra
