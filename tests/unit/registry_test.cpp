/*
 * Checks the way from the desktop's settings to the registry key that names the default browser.
 * The tests write desktop entries, association lists and programs into a fake desktop;
 * DefaultApplication picks the entry for a MIME type, and TRegistry shows the http one as a
 * Windows command line. Files written between two questions change the next answer, so the
 * settings have to be read anew and not kept.
 */
#include "platform/core/default_application.h"
#include "platform/core/registry.h"
#include "tests/unit/fake_desktop.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

constexpr const char* HttpCommand = "\\HTTP\\shell\\open\\command";
constexpr const char* Http = "x-scheme-handler/http";

class DefaultApplicationTest : public test::FakeDesktopTest {
protected:
    // The program that the default entry starts, or "" for none.
    static std::string defaultProgram() {
        const auto entry = DefaultApplication(Http);
        // exec holds the words of the Exec line, so the first is the program without its %u.
        return entry ? entry->exec.front() : "";
    }
};

TEST_F(DefaultApplicationTest, TakesTheFirstInstalledDefaultOfTheMostImportantList) {
    for (const char* id : {"a.desktop", "b.desktop", "c.desktop", "d.desktop"}) {
        application(id, std::string("Exec=") + id + " %u\n");
    }
    // Installed entries alone are not enough: none of them is tied to http yet.
    EXPECT_EQ(defaultProgram(), "");
    write("usr/share/applications/mimeapps.list",
          "[Default Applications]\nx-scheme-handler/http=d.desktop\n");
    EXPECT_EQ(defaultProgram(), "d.desktop");
    write("etc/xdg/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=c.desktop\n");
    EXPECT_EQ(defaultProgram(), "c.desktop");
    write("home/.config/mimeapps.list",
          "[Default Applications]\nx-scheme-handler/http=gone.desktop;b.desktop;\n"
          "x-scheme-handler/https=a.desktop\n");
    EXPECT_EQ(defaultProgram(), "b.desktop") << "one not installed is passed over";
    write("home/.config/lxde-mimeapps.list",
          "[Default Applications]\nx-scheme-handler/http=a.desktop\n");
    // The list of one desktop does not count until XDG_CURRENT_DESKTOP names that desktop. It is
    // found below as the second name in "GNOME:LXDE", with its case lowered for the file name.
    EXPECT_EQ(defaultProgram(), "b.desktop");
    ::setenv("XDG_CURRENT_DESKTOP", "GNOME:LXDE", 1);
    EXPECT_EQ(defaultProgram(), "a.desktop") << "the desktop's own list comes first";
}

TEST_F(DefaultApplicationTest, PassesOverHiddenAndUninstalledEntries) {
    application("hidden.desktop", "Exec=hidden %u\nHidden=true\n");
    application("tried.desktop", "Exec=tried %u\nTryExec=not-installed\n");
    application("ok.desktop", "Exec=ok %u\nTryExec=ok\n");
    write("home/.config/mimeapps.list", "[Default Applications]\nx-scheme-handler/http="
                                        "hidden.desktop;tried.desktop;ok.desktop\n");
    // Nothing is left: the first entry is hidden, and the programs named by TryExec in the other
    // two are not in PATH. Adding bin/ok then frees the third.
    EXPECT_EQ(defaultProgram(), "");
    program("bin/ok");
    EXPECT_EQ(defaultProgram(), "ok");
}

// The user's copy of an entry hides the system's of the same name.
TEST_F(DefaultApplicationTest, TheUsersEntryHidesTheSystems) {
    write("usr/share/applications/b.desktop", "[Desktop Entry]\nExec=system %u\n");
    write("home/.config/mimeapps.list",
          "[Default Applications]\nx-scheme-handler/http=b.desktop\n");
    EXPECT_EQ(defaultProgram(), "system");
    application("b.desktop", "Exec=b\nHidden=true\n");
    // The hidden copy ends the search for this name; the system's entry does not step in for it.
    EXPECT_EQ(defaultProgram(), "");
}

TEST_F(DefaultApplicationTest, FallsBackToAddedAssociationsThenTheInstalledApplications) {
    application("added.desktop", "Exec=added %u\n");
    application("cached.desktop", "Exec=cached %u\n");
    write("usr/share/applications/mimeinfo.cache",
          "[MIME Cache]\nx-scheme-handler/http=added.desktop;cached.desktop;\n");
    // With no default set, the cache of installed applications decides, in the order it lists
    // them.
    EXPECT_EQ(defaultProgram(), "added");
    write("home/.config/mimeapps.list",
          "[Removed Associations]\nx-scheme-handler/http=added.desktop\n");
    EXPECT_EQ(defaultProgram(), "cached");
    // This list puts added.desktop first, but the user's list in .config, which is more important,
    // has removed it. So the next one is taken.
    write("home/.local/share/applications/mimeapps.list",
          "[Added Associations]\nx-scheme-handler/http=added.desktop;cached.desktop\n");
    EXPECT_EQ(defaultProgram(), "cached") << "removed stays removed";
}

// Sets a default browser through the desktop's files and reads the command back through TRegistry.
class RegistryTest : public test::FakeDesktopTest {
protected:
    void SetDefault(const std::string& exec) {
        application("browser.desktop", "Type=Application\nExec=" + exec + "\n");
        write("home/.config/mimeapps.list",
              "[Default Applications]\nx-scheme-handler/http=browser.desktop\n");
    }

    // Gives the key's unnamed value, or nothing when the key does not open. Along the way it
    // checks that a registry without an open key reads as empty text, and that a value of another
    // name does too.
    static std::optional<std::string> openCommand(const char* key = HttpCommand) {
        TRegistry registry;
        if (!registry.OpenKeyReadOnly(key)) {
            EXPECT_EQ(registry.ReadString(""), "");
            return std::nullopt;
        }
        std::string value = registry.ReadString("");
        EXPECT_EQ(registry.ReadString("other"), "");
        registry.CloseKey();
        return value;
    }
};

TEST_F(RegistryTest, HoldsTheDefaultBrowserAsWindowsDoes) {
    // The direct form is expected here, so the path of the test's own folder must hold no "." or
    // blank; otherwise xdg-open would be the answer.
    const std::string browser = program("bin/web-browser");
    SetDefault("web-browser %u");
    const std::string expected = "\"" + browser + ".exe\" \"%1\"";
    EXPECT_EQ(openCommand(), expected);
    // The leading backslash may be missing as well.
    EXPECT_EQ(openCommand("http\\SHELL\\Open\\Command"), expected) << "keys have no case";
    // An Exec line without %u gives the same command, as the address is then added at the end.
    SetDefault(browser);
    EXPECT_EQ(openCommand(), expected);
}

// A handler that needs more than the address, or whose path the browser search would cut
// at a "." or a blank, is started through xdg-open.
TEST_F(RegistryTest, LetsXdgOpenStartWhatTheWindowsFormCannotCarry) {
    const std::string opener = program("bin/xdg-open");
    program("bin/flatpak");
    const std::string dotted = program("home/.local/bin/browser");
    const std::string blank = program("my apps/browser");
    // The first item is made a std::string because the items of such a list must share one type.
    // The quotes around the last path keep it one word when the line is split.
    for (const std::string& exec : {std::string("flatpak run org.example.Browser %u"),
                                    dotted + " %u", "\"" + blank + "\" %u"}) {
        SetDefault(exec);
        EXPECT_EQ(openCommand(), "\"" + opener + ".exe\" \"%1\"") << exec;
    }
}

// A default whose program is gone is still the registered browser; only starting it fails.
TEST_F(RegistryTest, HoldsADefaultWhoseProgramIsMissingAsItIsWritten) {
    // Installed to show that it is not used in place of the missing program.
    program("bin/xdg-open");
    SetDefault("not-installed %u");
    EXPECT_EQ(openCommand(), "\"not-installed.exe\" \"%1\"");
}

TEST_F(RegistryTest, HasNoKeyWithoutAHandler) {
    program("bin/xdg-open");
    // xdg-open alone makes no key; a default handler must be set.
    EXPECT_EQ(openCommand(), std::nullopt);
    program("bin/web-browser");
    SetDefault("web-browser %u");
    // SetDefault ties the browser to http only, so the HTTPS key is missing although its path has
    // the right form.
    for (const char* key : {"\\HTTP\\shell\\edit\\command", "\\HTTP",
                            "\\1http\\shell\\open\\command", "\\HTTPS\\shell\\open\\command"}) {
        EXPECT_EQ(openCommand(key), std::nullopt) << key;
    }
}

TEST_F(RegistryTest, TestsCanSetAKey) {
    program("bin/web-browser");
    SetDefault("web-browser %u");
    {
        const RegistryValueForTests none(HttpCommand, std::nullopt);
        EXPECT_EQ(openCommand(), std::nullopt);
        // The later value wins over the one before it, and its key matches without the backslash
        // and in another case. Both end with the block, after which the desktop's default shows
        // again.
        const RegistryValueForTests value("http\\shell\\open\\command", "C:\\B.EXE");
        EXPECT_EQ(openCommand(), "C:\\B.EXE");
    }
    EXPECT_NE(openCommand(), std::nullopt);
}

} // namespace
} // namespace fenra
