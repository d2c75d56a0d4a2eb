/*
 * Keeps the window that owns the tray selection up to date. The constructor interns the two atoms,
 * hooks into Qt's native events and looks for an owner; from then on the event filter calls
 * findOwner again when a new owner announces itself or the known one is destroyed. findOwner is
 * the one place that sets the owner, and it signals only when the window differs from the one
 * before.
 */
#include "desktop/x11_tray_selection.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace fenra {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The screen of DISPLAY (":0.1" is screen 1); Qt opens its connection on that screen.
int screenNumber() {
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    // Looked for only after the last colon, so that dots in a host name do not count: "a.b:0"
    // gives screen 0, "a.b:0.1" gives 1.
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    if (dot < 0) {
        return 0;
    }
    bool ok = false;
    const int screen = display.mid(dot + 1).toInt(&ok);
    return ok ? screen : 0;
}

xcb_atom_t atomNamed(xcb_connection_t* c, const QByteArray& name) {
    const ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.constData()),
        nullptr));
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t ownerOf(xcb_connection_t* c, xcb_atom_t selection) {
    const ReplyPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return owner ? owner->owner : xcb_window_t{XCB_WINDOW_NONE};
}

QByteArray traySelectionName() {
    return "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber());
}

} // namespace

X11TraySelectionWatch::X11TraySelectionWatch(QObject* parent) : QObject(parent) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) {
        return;
    }
    m_selection = atomNamed(c, traySelectionName());
    m_manager = atomNamed(c, "MANAGER");
    // Qt listens to the root window's structure events, which carry the MANAGER message.
    QCoreApplication::instance()->installNativeEventFilter(this);
    // A signal sent from here reaches nobody, as nothing can be connected yet: the creator has to
    // read isOwned for the first state.
    findOwner();
}

X11TraySelectionWatch::~X11TraySelectionWatch() {
    // The application object may be gone before the watch is.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

void X11TraySelectionWatch::findOwner() {
    xcb_connection_t* c = x11Connection();
    const std::uint32_t before = m_owner;
    m_owner = ownerOf(c, m_selection);
    while (m_owner != XCB_WINDOW_NONE) {
        // Told of its end from now on; a window already gone leaves the selection to another
        // owner or to none, which the second look finds.
        const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        const xcb_void_cookie_t selected =
            xcb_change_window_attributes_checked(c, m_owner, XCB_CW_EVENT_MASK, &events);
        // Waiting for the check takes the error of a window already gone out of the queue, where
        // Qt would otherwise meet it as an event; on success the result is null, which free
        // accepts.
        std::free(xcb_request_check(c, selected));
        const xcb_window_t now = ownerOf(c, m_selection);
        if (now == m_owner) {
            break;
        }
        m_owner = now;
    }
    if (m_owner != before) {
        emit ownerChanged();
    }
}

bool X11TraySelectionWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                              qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, as the MANAGER message is: 161 becomes 33,
    // the client message.
    switch (event->response_type & ~0x80) {
    case XCB_CLIENT_MESSAGE: {
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (client->type == m_manager && client->data.data32[1] == m_selection) {
            findOwner();
        }
        break;
    }
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == m_owner) {
            findOwner();
        }
        break;
    default:
        break;
    }
    // Never swallowed: Qt and other filters need the same events.
    return false;
}

} // namespace fenra
