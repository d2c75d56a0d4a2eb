/*
 * Starts a detached program: findProgram resolves the first argument, the rest become Qt strings,
 * and an empty list or an unknown program gives false before anything is started.
 */
#include "desktop/process.h"

#include "core/program_path.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace fenra {

bool startProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return false;
    }
    const auto program = findProgram(arguments.front());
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
