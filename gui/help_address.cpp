#include "gui/help_address.h"

#include <QFile>
#include <QUrl>
#include <algorithm>

namespace fenra {

namespace {

constexpr const char* HelpFile = "fenra.htm";

bool isDrivePath(const std::string& folder) {
    return folder.size() >= 3 && folder.compare(1, 2, ":\\") == 0;
}

std::string drivePathAddress(const std::string& folder) {
    std::string rest = folder.substr(3);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return "file://" + folder.substr(0, 1) + "|/" + rest + "/" + HelpFile;
}

// A bare folder would open a listing of it in the browser, not the help.
std::string fileUrl(const std::string& folder) {
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + HelpFile;
    return QUrl::fromLocalFile(QFile::decodeName(path.c_str())).toEncoded().toStdString();
}

} // namespace

std::string localHelpAddress(const std::string& startDirectory) {
    return isDrivePath(startDirectory) ? drivePathAddress(startDirectory) : fileUrl(startDirectory);
}

} // namespace fenra
