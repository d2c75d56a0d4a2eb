#include "cli/list_settings.h"

#include "core/errors.h"
#include "core/file_system.h"
#include "core/temporary_folder.h"
#include "core/text_reader.h"
#include "data/default_settings.h"
#include "data/settings_file.h"

#include <cerrno>
#include <filesystem>

namespace fenra {

namespace {

void readFile(const std::string& path, Settings& settings) {
    SettingsReadSteps steps;
    steps.placeWindow = [](const WindowPlace&) {};
    steps.afterTraySection = [] {};
    steps.afterSizes = [] {};
    readSettingsFile(path, path + ".new", settings, steps);
}

bool hasVersionHeader(const std::string& path) {
    TextReader reader(path);
    return reader.readLine() == SettingsVersionHeader;
}

// The upgrade rewrites the file it reads, so it runs on a copy.
void readUpgradedCopy(Settings& settings) {
    const TemporaryFolder folder;
    if (!folder.isValid()) {
        throw IoError(ioErrorText(EACCES));
    }
    const std::string copy = folder.filePath(SettingsFile);
    std::error_code error;
    std::filesystem::copy_file(SettingsFile, copy, error);
    if (error) {
        throw IoError(ioErrorText(error.value()));
    }
    readFile(copy, settings);
}

} // namespace

Settings readSettingsWithoutWriting() {
    // What the file cannot give keeps the first start's value, as in the window.
    Settings settings;
    applyDefaultSettings(settings);
    if (!fileExists(SettingsFile)) {
        return settings;
    }
    if (hasVersionHeader(SettingsFile)) {
        readFile(SettingsFile, settings);
    } else {
        readUpgradedCopy(settings);
    }
    return settings;
}

} // namespace fenra
