/*
 * Checks the desktop entry written for starting with the session, first as exact text and then by
 * reading it back. The second test undoes the key-file escapes before the Exec quoting, the
 * reverse of the order of writing.
 */
#include "core/autostart_entry.h"
#include "core/desktop_entry.h"
#include "core/key_file.h"
#include "tests/support/temp_folder.h"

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
    // TryExec must go: desktops ignore an entry whose TryExec program is missing, and the
    // installed path need not exist when the program runs from elsewhere.
    EXPECT_EQ(autostartEntry(Installed, "/opt/fenra/fenra", "/home/ann/.local/share/fenra"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Fenra\n"
              "Exec=\"/opt/fenra/fenra\"\n"
              "Path=/home/ann/.local/share/fenra\n"
              "Icon=fenra\n");
}

// The entry is read back as a desktop reads it: key-file escapes first, then Exec quoting.
class AutostartEntryReadBackTest : public test::TempFolderTest {};

TEST_F(AutostartEntryReadBackTest, AnyProgramAndFolderNameReadsBackUnchanged) {
    const std::string program = "/opt/my \"odd\" $dir/`fen`\\ra 100%";
    // Unescaped, the outer blanks could be lost and the line break would end the value.
    const std::string path = " /data/with\ttab\nand line ";
    test::writeBytes("autostart.desktop", autostartEntry(Installed, program, path));
    const KeyFileGroup group = readKeyFile("autostart.desktop").at("Desktop Entry");
    // The percent sign stays doubled, since splitExec leaves field codes alone and "%%" stands for
    // one sign there.
    EXPECT_THAT(splitExec(unescapeKeyFileValue(group.at("Exec"))),
                ElementsAre("/opt/my \"odd\" $dir/`fen`\\ra 100%%"));
    EXPECT_EQ(unescapeKeyFileValue(group.at("Path")), path);
}

} // namespace
} // namespace fenra
