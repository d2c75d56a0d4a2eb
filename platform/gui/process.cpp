/*
 * Starts a program from a Windows command line: the first argument is looked up among the
 * installed programs, and the others go to it as separate arguments, so no shell interprets them.
 */
#include "platform/gui/process.h"

#include "platform/core/ascii_case.h"
#include "platform/core/command_line.h"
#include "platform/core/program_path.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <optional>

namespace fenra {

namespace {

constexpr std::string_view WindowsProgramExtension = ".exe";

bool endsWithExtension(const std::string& name) {
    // The name must be longer than the extension, so that cutting it off never leaves an empty
    // name to look up.
    return name.size() > WindowsProgramExtension.size() &&
           SameIgnoringAsciiCase(
               std::string_view(name).substr(name.size() - WindowsProgramExtension.size()),
               WindowsProgramExtension);
}

std::optional<std::string> installedProgram(const std::string& name) {
    if (endsWithExtension(name)) {
        const std::string bare = name.substr(0, name.size() - WindowsProgramExtension.size());
        // "Viewer.EXE" is looked up as "Viewer" first; if that fails, the full name is tried
        // below, so a program whose file does end in .exe is still found.
        if (auto program = FindProgramIgnoringCase(bare)) {
            return program;
        }
    }
    return FindProgramIgnoringCase(name);
}

} // namespace

bool CreateProcess(const std::string& commandLine) {
    const std::vector<std::string> arguments = SplitCommandLine(commandLine);
    const auto program = installedProgram(arguments.front());
    if (!program) {
        return false;
    }
    QStringList rest;
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
        rest << QFile::decodeName(argument->c_str());
    }
    return QProcess::startDetached(QFile::decodeName(program->c_str()), rest);
}

} // namespace fenra
