// Following folders of address books through inotify: one watch per folder, never per file.
#pragma once

#include "exchange/address_book_reading.h"

#include <QObject>
#include <map>
#include <vector>

namespace fenra {

class FolderWatch final : public QObject {
    Q_OBJECT
public:
    explicit FolderWatch(QObject* parent = nullptr);
    ~FolderWatch() override;
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /// Follows these folders from now on, and no others. A folder replaced since it was last
    /// set is followed under its new identity.
    void follow(const std::vector<FollowedFolder>& folders);

signals:
    /// A card file or subfolder of a followed folder was written, added, removed or renamed,
    /// or the named file of one; or a followed folder itself went away.
    void changed();

private:
    void readEvents();
    bool counts(int watch, std::string_view name, std::uint32_t mask) const;

    int m_inotify;
    /// Per watch, the names that count in it; an empty name stands for every card file.
    std::map<int, std::vector<std::string>> m_names;
};

} // namespace fenra
