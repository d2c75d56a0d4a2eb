// Reads any bytes as a desktop entry and expands its Exec line on the same bytes as an address.
#include "platform/core/desktop_entry.h"
#include "platform/core/exec_arguments.h"
#include "tests/fuzz/private_folder.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fenra::fuzz::EnterPrivateFolder();
    fenra::fuzz::WriteInput("input.desktop", data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto entry = fenra::ReadDesktopEntry("input.desktop")) {
        fenra::ExecArguments(*entry, text);
    }
    fenra::ExecArguments(fenra::DesktopEntry{fenra::SplitExec(text), {}, {}, {}, {}}, text);
    return 0;
}
