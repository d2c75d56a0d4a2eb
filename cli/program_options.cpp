/*
 * Reads a command line against a table of options and formats the usage text from the same table.
 * `readOptions` goes through the arguments once, checking each by itself and collecting the
 * values, and stops at the first error. Only then does `checkCommand` judge the options together,
 * so their order on the command line does not matter: "--days 3 --list" works like "--list --days
 * 3". The command in the result is a pointer into the caller's table, which must outlive it.
 */
#include "cli/program_options.h"

#include <algorithm>

namespace fenra {

namespace {

const ProgramOption* find(std::span<const ProgramOption> table, std::string_view name) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const ProgramOption& o) { return o.name == name; });
    return found == table.end() ? nullptr : &*found;
}

// Strings here are built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal put
// before a temporary string.
std::string quoted(std::string_view text) {
    return std::string("'").append(text).append("'");
}

// The one command and that every qualifier goes with it.
std::string checkCommand(std::span<const ProgramOption> table, OptionsRequest& request) {
    // The command has to be known before the qualifiers are judged, hence two passes. Both go in
    // table order, so "--export a.ics --list" is reported as '--list' and '--export'.
    for (const ProgramOption& option : table) {
        if (!request.options.has(option.name) || option.run == nullptr) {
            continue;
        }
        if (request.command != nullptr) {
            return quoted(request.command->name) + " and " + quoted(option.name) +
                   " cannot be given together";
        }
        request.command = &option;
    }
    for (const ProgramOption& option : table) {
        if (!request.options.has(option.name) || option.run != nullptr) {
            continue;
        }
        if (request.command == nullptr || request.command->name != option.qualifies) {
            return quoted(option.name) + " goes with " + quoted(option.qualifies);
        }
    }
    return {};
}

} // namespace

// std::nullopt means not given; an option given without taking a value yields an empty string.
std::optional<std::string> GivenOptions::value(std::string_view name) const {
    const auto found = m_values.find(name);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    return found->second;
}

void GivenOptions::add(std::string_view name, std::string value) {
    // emplace would keep the first value of a repeated name; `readOptions` refuses the repetition
    // before it gets here.
    m_values.emplace(name, std::move(value));
}

OptionsRequest readOptions(std::span<const ProgramOption> table,
                           const std::vector<std::string>& arguments) {
    OptionsRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::size_t equals = argument.find('=');
        // Only the first "=" splits: "--import=a=b.vcf" gives the name "--import" and the value
        // "a=b.vcf". Without one, `equals` is npos and the name is the whole argument.
        const std::string_view name = argument.substr(0, equals);
        const ProgramOption* option = find(table, name);
        if (option == nullptr) {
            request.error = "unknown option " + quoted(name);
            return request;
        }
        if (request.options.has(name)) {
            request.error = quoted(name) + " is given twice";
            return request;
        }
        std::string value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
            if (option->valueName.empty()) {
                request.error = quoted(name) + " takes no value";
                return request;
            }
        } else if (!option->valueName.empty()) {
            if (i + 1 == arguments.size()) {
                request.error = quoted(name) + " needs a value " + std::string(option->valueName);
                return request;
            }
            // Steps over the value, so that the loop does not read it as an option. It is taken
            // whatever it looks like, even with leading dashes.
            value = arguments[++i];
        }
        // Completes the table's rule into a sentence: "--days -1" gives "'--days' needs a whole
        // number N from 0 up, not '-1'".
        if (option->accepts != nullptr && !option->accepts(value)) {
            request.error = quoted(name) + " needs " + std::string(option->valueRule) + ", not " +
                            quoted(value);
            return request;
        }
        request.options.add(name, std::move(value));
    }
    request.error = checkCommand(table, request);
    return request;
}

std::string usageText(std::span<const ProgramOption> table, std::string_view program) {
    std::vector<std::string> heads;
    std::size_t width = 0;
    for (const ProgramOption& option : table) {
        std::string head(option.name);
        if (!option.valueName.empty()) {
            head.append(" ").append(option.valueName);
        }
        // The longest head sets the column of the help texts. With "--import FILE" (13 characters)
        // as the longest, "--list" (6) is followed by 13 - 6 + 2 = 9 blanks.
        width = std::max(width, head.size());
        heads.push_back(std::move(head));
    }
    std::string text =
        std::string("Usage: ")
            .append(program)
            .append(" [OPTION]...\n")
            .append("Without options, Fenra opens its window in the current folder.\n\n");
    for (std::size_t i = 0; i < table.size(); ++i) {
        text.append("  ")
            .append(heads[i])
            .append(width - heads[i].size() + 2, ' ')
            .append(table[i].help)
            .append("\n");
    }
    return text;
}

} // namespace fenra
