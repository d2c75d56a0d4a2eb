// Command-line options read from a table: each option one entry, so that adding one is one line.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fenra {

/// The options of one command line, by name ("--days"), with their values ("" for an option
/// that takes none).
class GivenOptions {
public:
    bool has(std::string_view name) const { return m_values.find(name) != m_values.end(); }
    std::optional<std::string> value(std::string_view name) const;
    void add(std::string_view name, std::string value);

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

struct ProgramOption {
    /// "--list"
    std::string_view name;
    /// The placeholder of its value in the usage ("N", "FILE"); empty when it takes none.
    std::string_view valueName;
    std::string_view help;
    /// What the option does, giving the exit status. Null for an option that only qualifies
    /// the command named in `qualifies`.
    int (*run)(const GivenOptions& options) = nullptr;
    std::string_view qualifies;
    /// Whether a value is one the option can use; null when any value is.
    bool (*accepts)(std::string_view value) = nullptr;
    /// What `accepts` asks for, to complete "'--days' needs ..." ("a whole number from 0 up").
    std::string_view valueRule = {};
};

/// What a command line asks for: one command with its options, or what is wrong with it.
struct OptionsRequest {
    /// Null when the command line holds no option at all.
    const ProgramOption* command = nullptr;
    GivenOptions options;
    /// Empty when the command line can be run.
    std::string error;
};

/// Reads `arguments` (without the program name) by `table`. An option's value is the next
/// argument or follows an "=" ("--days=3"). One command per command line; a qualifying option
/// only with its command; no option twice; a value the option accepts.
OptionsRequest readOptions(std::span<const ProgramOption> table,
                           const std::vector<std::string>& arguments);

/// The usage text: one line per option with its help, aligned.
std::string usageText(std::span<const ProgramOption> table, std::string_view program);

} // namespace fenra
