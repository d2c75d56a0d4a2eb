/*
 * Checks which application is found for opening http links. A test builds a small desktop out of
 * entries and association lists, adds files step by step and asks again, so later expectations
 * rest on the files written before. Defaults named in the lists come first, then added
 * associations, then the cache of installed applications. An entry that is hidden or whose TryExec
 * program is absent is passed over.
 */
#include "core/default_application.h"
#include "tests/unit/fake_desktop.h"

#include <gmock/gmock.h>

namespace fenra {
namespace {

constexpr const char* Http = "x-scheme-handler/http";

class DefaultApplicationTest : public test::FakeDesktopTest {
protected:
    // The program that the default entry starts, or "" for none.
    static std::string defaultProgram() {
        // front() relies on a found entry having at least one argument.
        const auto entry = defaultApplication(Http);
        return entry ? entry->exec.front() : "";
    }
};

TEST_F(DefaultApplicationTest, TakesTheFirstInstalledDefaultOfTheMostImportantList) {
    for (const char* id : {"a.desktop", "b.desktop", "c.desktop", "d.desktop"}) {
        // The program is named after its entry, so the result tells which entry was chosen.
        application(id, std::string("Exec=") + id + " %u\n");
    }
    // Being installed is not enough: no list or cache connects these entries with http yet.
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
    // The lxde list exists now but has no effect until XDG_CURRENT_DESKTOP names LXDE, which is
    // matched to the lower-case file name.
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
    // ok.desktop does not count yet either, because the program in its TryExec is made only in the
    // next step.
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
    // The search does not go on to the system's copy behind a hidden one of the user's, so a user
    // can switch off an entry this way.
    application("b.desktop", "Exec=b\nHidden=true\n");
    EXPECT_EQ(defaultProgram(), "");
}

TEST_F(DefaultApplicationTest, FallsBackToAddedAssociationsThenTheInstalledApplications) {
    application("added.desktop", "Exec=added %u\n");
    application("cached.desktop", "Exec=cached %u\n");
    write("usr/share/applications/mimeinfo.cache",
          "[MIME Cache]\nx-scheme-handler/http=added.desktop;cached.desktop;\n");
    EXPECT_EQ(defaultProgram(), "added");
    write("home/.config/mimeapps.list",
          "[Removed Associations]\nx-scheme-handler/http=added.desktop\n");
    EXPECT_EQ(defaultProgram(), "cached");
    // The removal stands in the more important list under .config, so adding the entry in this one
    // does not bring it back.
    write("home/.local/share/applications/mimeapps.list",
          "[Added Associations]\nx-scheme-handler/http=added.desktop;cached.desktop\n");
    EXPECT_EQ(defaultProgram(), "cached") << "removed stays removed";
}

} // namespace
} // namespace fenra
