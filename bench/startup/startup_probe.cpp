// Starts a program and waits, on X events rather than by polling, until its top-level window
// of a given title is viewable. Then lets it settle, reads its peak resident memory and ends it.
// Prints "<milliseconds to viewable> <peak KiB>".
// Usage: fenra_startup_probe TITLE SETTLE_MS PROGRAM [ARGUMENTS...]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

// Handed to the spawned program unchanged, so it sees the same DISPLAY as the probe.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
// Counted from just before the program is spawned; the settling time comes on top.
constexpr auto GiveUpAfter = std::chrono::seconds(30);

// XCB allocates replies with malloc, so they are released with free. The deleter is a function
// pointer and has to be given with each pointer, which `owned` does.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The 0 asks the server to create the atom when no client has used the name yet, so XCB_ATOM_NONE
// comes back only when the request fails.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// One X connection that watches the root window from construction on. It has to exist before the
// program is spawned: windows are learned from their creation events alone, and one created
// earlier is never looked at.
class Display {
public:
    Display() : m_connection(xcb_connect(nullptr, nullptr)) {
        // xcb_connect gives a connection object even when it fails, so the error has to be asked
        // for; a null check would not show it.
        if (xcb_connection_has_error(m_connection)) {
            std::fprintf(stderr, "no X display\n");
            std::exit(2);
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_netWmName = atom(m_connection, "_NET_WM_NAME");
        m_utf8String = atom(m_connection, "UTF8_STRING");
        // Reports windows created directly under the root, and their mapping while they stay
        // there.
        watch(m_root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        // A round trip, so that no window created after this goes unseen.
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    ~Display() { xcb_disconnect(m_connection); }
    // A copy would disconnect the same connection twice.
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Handles the events until a window titled `title` is viewable; false on giving up.
    bool waitViewable(const std::string& title, Clock::time_point deadline) {
        pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        while (Clock::now() < deadline) {
            // Empties XCB's queue before sleeping. The round trips in `handle` can pull events off
            // the socket into that queue, and `poll` on the descriptor would not report those. The
            // sleep is at most 10 ms, so the deadline is looked at even when no event comes.
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool found = handle(event, title);
                std::free(event);
                if (found) {
                    return true;
                }
            }
            // xcb_poll_for_event gives null both for an empty queue and for a broken connection;
            // only this tells them apart.
            if (xcb_connection_has_error(m_connection)) {
                return false;
            }
            ::poll(&descriptor, 1, 10);
        }
        return false;
    }

private:
    // Sets this client's own event mask on the window; the masks of other clients stay. If the
    // window is already gone, the error arrives as an event of type 0, which `handle` passes over.
    void watch(xcb_window_t window, uint32_t mask) {
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }

    bool handle(const xcb_generic_event_t* event, const std::string& title) {
        // The top bit marks an event another client sent: 0x93 & 0x7f is 0x13, XCB_MAP_NOTIFY, so
        // sent and genuine events are treated alike.
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (created->parent == m_root) {
                m_candidates.insert(created->window);
                // A window manager may move the window into a frame, and then the root's mask no
                // longer reports its mapping. Watching the window itself keeps those events
                // coming.
                watch(created->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
            }
            // The window may have been mapped before the watch above took effect, and no further
            // event need follow, so its present state is asked for at once.
            return isViewableWithTitle(created->window, title);
        }
        case XCB_MAP_NOTIFY:
            // A client shows when both it and the window manager's frame around it are mapped,
            // in either order: any map looks at every window seen so far.
            for (const xcb_window_t window : m_candidates) {
                if (isViewableWithTitle(window, title)) {
                    return true;
                }
            }
            return false;
        default:
            return false;
        }
    }

    bool isViewableWithTitle(xcb_window_t window, const std::string& title) {
        const auto attributes = owned(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        // No reply means the window has been destroyed meanwhile. Viewable means that the window
        // and all its ancestors are mapped; inside a frame that is still unmapped it does not
        // count.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            return false;
        }
        // The title must match byte for byte. A property that is missing gives std::nullopt, which
        // equals no title, not even an empty one.
        return titleOf(window, m_netWmName, m_utf8String) == title ||
               titleOf(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == title;
    }

    std::optional<std::string> titleOf(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        // The length is in units of four bytes, so up to 4096 bytes are read; a longer title comes
        // back cut and does not match.
        const auto reply = owned(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 1024),
            nullptr));
        if (!reply || reply->type != type) {
            return std::nullopt;
        }
        // The text lies inside the reply and has no terminating zero, so it is copied by its
        // length before the reply is freed.
        const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
        return std::string(text,
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
    xcb_atom_t m_utf8String = XCB_ATOM_NONE;
    std::set<xcb_window_t> m_candidates;
};

// Has to run while the process is alive, before `end`. Gives -1 when the status file cannot be
// read or has no such line.
long peakResidentKiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // strtol skips the blanks after the six characters of the label and stops at the unit:
            // "VmHWM:   51200 kB" gives 51200.
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Asks the process to terminate and waits until it has, so that it is reaped before the probe
// returns.
void end(pid_t process) {
    ::kill(process, SIGTERM);
    int status = 0;
    ::waitpid(process, &status, 0);
}

} // namespace

// Gives 0 after a measurement, 1 when no such window became viewable, and 2 for wrong usage, no
// display or a program that cannot be spawned.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE SETTLE_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const auto settle = std::chrono::milliseconds(std::strtol(argv[2], nullptr, 10));
    // Connected before the clock starts, so that the probe's own round trips are not measured.
    Display display;
    const auto started = Clock::now();
    pid_t process = 0;
    // The path is used as given, without a search in PATH. From argv + 3 on, the array is already
    // the program's own argument list with its closing null: "Minimal 500 ./app --text" starts
    // ./app with "./app" and "--text".
    if (::posix_spawn(&process, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
        std::perror(argv[3]);
        return 2;
    }
    if (!display.waitViewable(title, started + GiveUpAfter)) {
        std::fprintf(stderr, "no viewable window \"%s\"\n", title.c_str());
        end(process);
        return 1;
    }
    // Taken before the settling time, which must not count as start-up.
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
    std::this_thread::sleep_for(settle);
    const long peak = peakResidentKiB(process);
    end(process);
    std::printf("%.3f %ld\n", elapsed.count(), peak);
    return 0;
}
