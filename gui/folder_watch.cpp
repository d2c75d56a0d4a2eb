/*
 * Turns inotify events on followed folders into a changed() signal. follow() maps each watch to
 * the names wanted in it; the socket notifier then calls readEvents(), which drains the queue,
 * asks counts() about the events and signals at most once per batch. Without an inotify descriptor
 * the object stays idle and following does nothing.
 */
#include "gui/folder_watch.h"

#include "core/ascii_case.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace fenra {

namespace {

// What sync tools and editors do to a card: write it whole (or in place), rename it in,
// delete it; and a collection added, removed or swapped for a new one.
constexpr std::uint32_t FollowedEvents = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                         IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

// The name must be longer than the extension: "a.VCF" counts, a file called just ".vcf" does not.
bool isCardFileName(std::string_view name) {
    constexpr std::string_view Extension = ".vcf";
    return name.size() > Extension.size() &&
           sameIgnoringAsciiCase(name.substr(name.size() - Extension.size()), Extension);
}

} // namespace

FolderWatch::FolderWatch(QObject* parent)
    : QObject(parent), m_inotify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_inotify >= 0) {
        auto* events = new QSocketNotifier(m_inotify, QSocketNotifier::Read, this);
        connect(events, &QSocketNotifier::activated, this, &FolderWatch::readEvents);
    }
}

FolderWatch::~FolderWatch() {
    if (m_inotify >= 0) {
        ::close(m_inotify);
    }
}

void FolderWatch::follow(const std::vector<FollowedFolder>& folders) {
    if (m_inotify < 0) {
        return;
    }
    std::map<int, std::vector<std::string>> names;
    for (const FollowedFolder& folder : folders) {
        // The same folder gives the same watch; a folder replaced, a new one.
        const int watch =
            ::inotify_add_watch(m_inotify, folder.folder.c_str(), FollowedEvents | IN_ONLYDIR);
        if (watch >= 0) {
            names[watch].push_back(folder.name);
        }
    }
    // Old watches go only after the new ones are in, so a folder in both lists keeps its watch
    // without a gap.
    for (const auto& [watch, _] : m_names) {
        if (!names.contains(watch)) {
            ::inotify_rm_watch(m_inotify, watch);
        }
    }
    m_names = std::move(names);
}

bool FolderWatch::counts(int watch, std::string_view name, std::uint32_t mask) const {
    const auto found = m_names.find(watch);
    // Events of a watch just removed may still be queued; they find no entry and are ignored.
    if (found == m_names.end()) {
        return false;
    }
    if ((mask & (IN_DELETE_SELF | IN_MOVE_SELF)) != 0) {
        return true;
    }
    // An empty wanted name takes subfolders and card files; a set one must match exactly, case
    // included.
    return std::any_of(found->second.begin(), found->second.end(), [&](const std::string& wanted) {
        return wanted.empty() ? (mask & IN_ISDIR) != 0 || isCardFileName(name) : name == wanted;
    });
}

void FolderWatch::readEvents() {
    alignas(inotify_event) char buffer[16 * 1024];
    bool anyCounts = false;
    for (;;) {
        const ssize_t length = ::read(m_inotify, buffer, sizeof buffer);
        if (length <= 0) {
            break;
        }
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            const std::string_view name =
                event->len > 0 ? std::string_view(event->name) : std::string_view();
            // A queue overflow arrives with watch -1, which has no entry, so it is tested apart.
            // Events were lost then, so it counts as a change.
            anyCounts = anyCounts || counts(event->wd, name, event->mask) ||
                        (event->mask & IN_Q_OVERFLOW) != 0;
            // Records vary in length: the name after the header is padded, and len includes that
            // padding.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (anyCounts) {
        emit changed();
    }
}

} // namespace fenra
