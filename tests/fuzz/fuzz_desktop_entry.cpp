// Reads any bytes as a desktop entry and expands its Exec line on the same bytes as an address;
// a program and folder must come back whole from the autostart entry made of any desktop entry.
#include "core/autostart_entry.h"
#include "core/desktop_entry.h"
#include "core/exec_arguments.h"
#include "core/key_file.h"
#include "tests/fuzz/private_folder.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void checkAutostartEntry(const std::string& text) {
    const std::string once = fenra::autostartEntry(text, "p", "f");
    if (fenra::autostartEntry(once, "p", "f") != once) {
        std::abort();
    }
    const std::string program = text.substr(0, text.size() / 2);
    const std::string folder = text.substr(text.size() / 2);
    const std::string entry = fenra::autostartEntry("[Desktop Entry]\nExec=x\n", program, folder);
    fenra::fuzz::writeInput("autostart.desktop",
                            reinterpret_cast<const std::uint8_t*>(entry.data()), entry.size());
    const fenra::KeyFileGroup group = fenra::readKeyFile("autostart.desktop").at("Desktop Entry");
    std::string exec;
    for (const char c : program) {
        exec += c == '%' ? "%%" : std::string(1, c);
    }
    if (fenra::splitExec(fenra::unescapeKeyFileValue(group.at("Exec"))) !=
            std::vector<std::string>{exec} ||
        fenra::unescapeKeyFileValue(group.at("Path")) != folder) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fenra::fuzz::enterPrivateFolder();
    fenra::fuzz::writeInput("input.desktop", data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto entry = fenra::readDesktopEntry("input.desktop")) {
        fenra::execArguments(*entry, text);
    }
    fenra::execArguments(fenra::DesktopEntry{fenra::splitExec(text), {}, {}, {}, {}}, text);
    checkAutostartEntry(text);
    return 0;
}
