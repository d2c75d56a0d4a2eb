#include "cli/exchange_options.h"

#include "core/folder_lock.h"
#include "exchange/exchange_commands.h"

#include <iostream>

namespace fenra {

int importFromCommandLine(const GivenOptions& options) {
    // A window of this folder could rewrite fenra.fdb at the same moment and lose one change.
    const FolderLock lock(".");
    if (!lock.isHeld()) {
        std::cerr << "Fenra is running in this folder: import with its File > Import "
                     "birthdays..., or end it first\n";
        return 1;
    }
    return importCommand(options.value("--import").value_or(""), std::cout, std::cerr);
}

int exportFromCommandLine(const GivenOptions& options) {
    return exportCommand(options.value("--export").value_or(""), std::cout, std::cerr);
}

} // namespace fenra
