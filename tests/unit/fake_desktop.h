// A private desktop for a test: HOME, the XDG folders and PATH inside the test's folder.
#pragma once

#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace fenra::test {

class FakeDesktopTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        for (const char* name : {"HOME", "PATH", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                 "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"}) {
            const char* value = std::getenv(name);
            m_saved[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
            ::unsetenv(name);
        }
        ::setenv("HOME", (folder + "/home").c_str(), 1);
        ::setenv("PATH", (folder + "/bin").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (folder + "/etc/xdg").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (folder + "/usr/share").c_str(), 1);
    }

    void TearDown() override {
        for (const auto& [name, value] : m_saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        TempFolderTest::TearDown();
    }

    /// Writes a file below the test's folder, creating its folders; returns its full path.
    std::string write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(folder) / relative;
        std::filesystem::create_directories(path.parent_path());
        writeBytes(path.string(), text);
        return path.string();
    }

    /// An executable script below the test's folder; returns its full path.
    std::string program(const std::string& relative) {
        const std::string path = write(relative, "#!/bin/sh\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }

    /// A desktop entry in the user's applications folder.
    void application(const std::string& desktopId, const std::string& body) {
        write("home/.local/share/applications/" + desktopId, "[Desktop Entry]\n" + body);
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

} // namespace fenra::test
