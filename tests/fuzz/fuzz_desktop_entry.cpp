// Reads any bytes as a desktop entry and as a command line; a quoted argument must come back
// whole from the command line it was put in.
#include "platform/core/command_line.h"
#include "platform/core/desktop_entry.h"
#include "tests/fuzz/private_folder.h"

#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fenra::fuzz::EnterPrivateFolder();
    fenra::fuzz::WriteInput("input.desktop", data, size);
    fenra::ReadDesktopEntry("input.desktop");
    const std::string text(reinterpret_cast<const char*>(data), size);
    fenra::SplitCommandLine(text);
    const std::vector<std::string> expected{"p", text};
    if (fenra::SplitCommandLine("p " + fenra::QuoteArgument(text)) != expected) {
        std::abort();
    }
    return 0;
}
