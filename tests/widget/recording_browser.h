// A stand-in web browser for tests: a script that writes down its arguments, registered as the
// default browser the way Windows keeps it.
#pragma once

#include "platform/core/registry.h"
#include "tests/support/temp_folder.h"

#include <QTest>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fenra::test {

class RecordingBrowser final {
public:
    /// Creates the script in `folder` and registers it while the object lives.
    explicit RecordingBrowser(const std::string& folder) : arguments_(folder + "/arguments") {
        const std::string script = folder + "/browser";
        WriteBytes(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + arguments_ + ".new'\nmv '" +
                               arguments_ + ".new' '" + arguments_ + "'\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        registered_ = std::make_unique<RegistryValueForTests>("\\HTTP\\shell\\open\\command",
                                                              "\"" + script + ".exe\" -new \"%1\"");
    }

    /// The arguments of the browser's last start, one a line, once it has run.
    std::vector<std::string> arguments() {
        for (int waited = 0; waited < 5000 && !std::filesystem::exists(arguments_); waited += 20) {
            QTest::qWait(20);
        }
        std::vector<std::string> lines;
        std::istringstream text(ReadBytes(arguments_));
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        std::filesystem::remove(arguments_);
        return lines;
    }

private:
    std::string arguments_;
    std::unique_ptr<RegistryValueForTests> registered_;
};

} // namespace fenra::test
