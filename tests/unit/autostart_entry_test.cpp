#include "platform/core/autostart_entry.h"
#include "platform/core/desktop_entry.h"
#include "platform/core/key_file.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAre;

constexpr const char* Installed = "[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Fenra\n"
                                  "TryExec=/usr/local/bin/fenra\n"
                                  "Exec=\"/usr/local/bin/fenra\"\n"
                                  "Path=/somewhere/else\n"
                                  "Icon=fenra\n";

TEST(AutostartEntryTest, StartsTheProgramInItsFolderAndKeepsTheRest) {
    EXPECT_EQ(AutostartEntry(Installed, "/opt/fenra/fenra", "/home/ann/.local/share/fenra"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Fenra\n"
              "Exec=\"/opt/fenra/fenra\"\n"
              "Path=/home/ann/.local/share/fenra\n"
              "Icon=fenra\n");
}

// The entry is read back as a desktop reads it: key-file escapes first, then Exec quoting.
TEST(AutostartEntryTest, AnyProgramAndFolderNameReadsBackUnchanged) {
    const std::string program = "/opt/my \"odd\" $dir/`fen`\\ra 100%";
    const std::string folder = " /data/with\ttab\nand line";
    const std::string entry = AutostartEntry(Installed, program, folder);
    std::string exec;
    std::string path;
    for (std::size_t start = 0; start < entry.size();) {
        const std::size_t end = entry.find('\n', start);
        const std::string line = entry.substr(start, end - start);
        if (line.starts_with("Exec=")) {
            exec = UnescapeKeyFileValue(line.substr(5));
        } else if (line.starts_with("Path=")) {
            path = UnescapeKeyFileValue(line.substr(5));
        }
        start = end + 1;
    }
    EXPECT_THAT(SplitExec(exec), ElementsAre("/opt/my \"odd\" $dir/`fen`\\ra 100%%"));
    EXPECT_EQ(path, folder);
}

} // namespace
} // namespace fenra
