// Widget tests run the real forms on Qt's offscreen platform.
#include "tests/widget/first_start_windows.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    // Test discovery runs this binary at build time without the test environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_FONT_DPI", "96", 0);
    std::string runtime = (std::filesystem::temp_directory_path() / "fenra-xdg-XXXXXX").string();
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr && ::mkdtemp(runtime.data()) != nullptr) {
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    // The forms never reach the session bus or the Linux settings of the user running the tests.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    std::string home = (std::filesystem::temp_directory_path() / "fenra-home-XXXXXX").string();
    if (::mkdtemp(home.data()) != nullptr) {
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    // A start without fenra.ini opens two windows; tests that look at them set hooks of their own.
    const fenra::test::FirstStartWindows firstStartWindows;
    const int status = RUN_ALL_TESTS();
    std::filesystem::remove_all(home);
    return status;
}
