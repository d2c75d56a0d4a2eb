/*
 * Sets or clears a window's two skip states over Qt's own xcb connection, in one of two ways: by
 * writing the state property itself before the window is mapped, or by a message to the root
 * window once it is. Both first take the connection, which is null off X11, and ask the server for
 * the atoms. Only the direct write reads the present state, because it replaces the whole list.
 */
#include "desktop/x11_task_bar.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace fenra {

namespace {

constexpr std::uint32_t StateRemove = 0;
constexpr std::uint32_t StateAdd = 1;
constexpr std::uint32_t SourceApplication = 1;

// xcb hands out replies allocated with malloc, and the caller owns them, so they go back through
// free rather than delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_intern_atom_cookie_t askAtom(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

// Waits for the answer to askAtom. With no place given for an error, a failed request shows only
// as a null reply and becomes the none atom.
xcb_atom_t atomOf(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

struct StateAtoms {
    xcb_atom_t state;
    std::array<xcb_atom_t, 2> skip;
};

StateAtoms stateAtoms(xcb_connection_t* c) {
    // All three asked before the first answer is awaited: one round trip, not three.
    const std::array cookies = {askAtom(c, "_NET_WM_STATE"),
                                askAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                askAtom(c, "_NET_WM_STATE_SKIP_PAGER")};
    return {atomOf(c, cookies[0]), {atomOf(c, cookies[1]), atomOf(c, cookies[2])}};
}

std::vector<xcb_atom_t> currentState(xcb_connection_t* c, xcb_window_t window, xcb_atom_t state) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 1024), nullptr));
    // A window without the property answers with format 0 and type none, which counts as an empty
    // state.
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) {
        return {};
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {atoms, atoms + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t)};
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window) {
    const ReplyPtr<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

} // namespace

void markSkipTaskbarBeforeMap(QWidget& window, bool skip) {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const StateAtoms atoms = stateAtoms(c);
    std::vector<xcb_atom_t> state = currentState(c, id, atoms.state);
    // Taking each atom out before adding it keeps it from standing twice and leaves other states
    // alone: a list of above and skip-taskbar becomes above, skip-taskbar, skip-pager with skip
    // set, and just above without.
    for (const xcb_atom_t skipAtom : atoms.skip) {
        std::erase(state, skipAtom);
        if (skip) {
            state.push_back(skipAtom);
        }
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atoms.state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(state.size()), state.data());
    xcb_flush(c);
}

void requestSkipTaskbar(QWidget& window, bool skip) {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const StateAtoms atoms = stateAtoms(c);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atoms.state;
    event.data.data32[0] = skip ? StateAdd : StateRemove;
    event.data.data32[1] = atoms.skip[0];
    event.data.data32[2] = atoms.skip[1];
    event.data.data32[3] = SourceApplication;
    // Window managers select these masks on the root window, so the event goes there; the window
    // it is about is named in the event.
    xcb_send_event(c, 0, rootOf(c, id),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

} // namespace fenra
