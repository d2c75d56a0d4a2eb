// A private folder for files that must not land in the data folder, removed with its contents.
#pragma once

#include <string>

namespace fenra {

class TemporaryFolder final {
public:
    /// Makes a new folder that only this user may enter, in $TMPDIR or else /tmp.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// False when the folder could not be made.
    bool isValid() const { return !m_path.empty(); }
    std::string filePath(const std::string& name) const { return m_path + '/' + name; }

private:
    std::string m_path;
};

} // namespace fenra
