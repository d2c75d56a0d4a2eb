// A stand-in web browser for tests: a script that writes down its arguments, registered as the
// desktop's default handler of web addresses in a private desktop.
#pragma once

#include "tests/support/temp_folder.h"

#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fenra::test {

/// While alive: XDG folders of the user and the system inside `folder`, with no default
/// applications until some are written there.
class PrivateDesktop {
public:
    explicit PrivateDesktop(const std::string& folder) : root_(folder + "/desktop") {
        const std::map<std::string, std::string> folders = {{"XDG_CONFIG_HOME", "/config"},
                                                            {"XDG_DATA_HOME", "/data"},
                                                            {"XDG_CONFIG_DIRS", "/etc"},
                                                            {"XDG_DATA_DIRS", "/usr"}};
        for (const auto& [name, relative] : folders) {
            keep(name);
            ::setenv(name.c_str(), (root_ + relative).c_str(), 1);
        }
        keep("XDG_CURRENT_DESKTOP");
        ::unsetenv("XDG_CURRENT_DESKTOP");
    }
    ~PrivateDesktop() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    /// Makes the entry, with this Exec line, the default handler of web addresses.
    void registerBrowser(const std::string& exec) const {
        write("/data/applications/browser.desktop",
              "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + exec + "\n");
        write("/config/mimeapps.list",
              "[Default Applications]\nx-scheme-handler/http=browser.desktop\n");
    }

private:
    void keep(const std::string& name) {
        const char* value = std::getenv(name.c_str());
        saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    void write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = root_ + relative;
        std::filesystem::create_directories(path.parent_path());
        writeBytes(path.string(), text);
    }

    std::string root_;
    std::map<std::string, std::optional<std::string>> saved_;
};

class RecordingBrowser final : public PrivateDesktop {
public:
    /// Creates the script at `script` below `folder` and registers it with the Exec line
    /// `exec`, in which "{}" stands for the script's path.
    explicit RecordingBrowser(const std::string& folder, const std::string& script = "browser",
                              const std::string& exec = "\"{}\" %u")
        : PrivateDesktop(folder), arguments_(folder + "/arguments") {
        const std::filesystem::path path = folder + "/" + script;
        std::filesystem::create_directories(path.parent_path());
        writeBytes(path.string(), "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + arguments_ +
                                      ".new'\nmv '" + arguments_ + ".new' '" + arguments_ + "'\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        std::string line = exec;
        line.replace(line.find("{}"), 2, path.string());
        registerBrowser(line);
    }

    /// The arguments of the browser's last start, one a line, once it has run.
    std::vector<std::string> arguments() {
        for (int waited = 0; waited < 5000 && !std::filesystem::exists(arguments_); waited += 20) {
            QTest::qWait(20);
        }
        std::vector<std::string> lines;
        std::istringstream text(readBytes(arguments_));
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        std::filesystem::remove(arguments_);
        return lines;
    }

private:
    std::string arguments_;
};

} // namespace fenra::test
