/*
 * Turns a command line into arguments and an argument back into command-line text. The splitter
 * reads the program name by a rule of its own, then alternates between skipping blanks and reading
 * one argument; each helper returns the position where the next one goes on. Quoting is the
 * inverse for the arguments after the program name.
 */
#include "platform/core/command_line.h"

#include <cstddef>

namespace fenra {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t skipBlanks(std::string_view text, std::size_t position) {
    while (position < text.size() && isBlank(text[position])) {
        ++position;
    }
    return position;
}

// The program name: quoted up to the closing quote, else up to the first blank.
std::size_t readProgramName(std::string_view text, std::string& name) {
    std::size_t position = 0;
    if (!text.empty() && text[0] == '"') {
        const std::size_t end = text.find('"', 1);
        // With "a b" in quotes the closing quote is at 4, so three characters are taken and
        // reading goes on at 5. Without a closing quote the rest of the text is the name.
        name = text.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
        return end == std::string_view::npos ? text.size() : end + 1;
    }
    while (position < text.size() && !isBlank(text[position])) {
        ++position;
    }
    name = text.substr(0, position);
    return position;
}

// One argument after the program name; returns the position after it.
std::size_t readArgument(std::string_view text, std::size_t position, std::string& argument) {
    bool quoted = false;
    while (position < text.size() && (quoted || !isBlank(text[position]))) {
        std::size_t backslashes = 0;
        while (position < text.size() && text[position] == '\\') {
            ++backslashes;
            ++position;
        }
        if (position < text.size() && text[position] == '"') {
            // Three backslashes and a quote give one backslash and a literal quote; two give one
            // backslash, and the quote opens or closes a group.
            argument.append(backslashes / 2, '\\');
            if (backslashes % 2 == 1) {
                argument += '"';
            } else if (quoted && position + 1 < text.size() && text[position + 1] == '"') {
                argument += '"';
                // Inside a group a doubled quote is one literal quote and the group stays open;
                // this steps over the first of the pair.
                ++position;
            } else {
                quoted = !quoted;
            }
            ++position;
        } else {
            argument.append(backslashes, '\\');
            // The backslashes may have ended at a blank or at the end of the text, which must not
            // be added.
            if (position < text.size() && (quoted || !isBlank(text[position]))) {
                argument += text[position];
                ++position;
            }
        }
    }
    return position;
}

} // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    std::string name;
    std::size_t position = readProgramName(commandLine, name);
    arguments.push_back(std::move(name));
    for (position = skipBlanks(commandLine, position); position < commandLine.size();
         position = skipBlanks(commandLine, position)) {
        std::string argument;
        position = readArgument(commandLine, position, argument);
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

std::string QuoteArgument(std::string_view argument) {
    // An empty argument needs the quotes too, or it would vanish between the blanks.
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string_view::npos) {
        return std::string(argument);
    }
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // These stand before the closing quote, so they are doubled to keep it from being read as a
    // literal one.
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return quoted;
}

} // namespace fenra
