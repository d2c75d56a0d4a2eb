#include "cli/exchange_options.h"

#include "exchange/exchange_commands.h"
#include "desktop/folder_lock.h"

#include <QDir>
#include <iostream>

namespace fenra {

int ImportFromCommandLine(const GivenOptions& options) {
    // A window of this folder could rewrite fenra.fdb at the same moment and lose one change.
    const FolderLock lock(QDir::currentPath());
    if (!lock.Held()) {
        std::cerr << "Fenra is running in this folder: import with its File > Import "
                     "birthdays..., or end it first\n";
        return 1;
    }
    return ImportCommand(options.value("--import").value_or(""), std::cout, std::cerr);
}

int ExportFromCommandLine(const GivenOptions& options) {
    return ExportCommand(options.value("--export").value_or(""), std::cout, std::cerr);
}

} // namespace fenra
