/*
 * Delivers messages to window procedures kept in one table by handle. A posted message becomes a
 * Qt event for the single queue object, whose event handler looks the handle up again and calls
 * the procedure from the event loop; a sent one calls the procedure straight away and so overtakes
 * whatever is still queued. Both paths run the procedure inside runGuarded.
 */
#include "desktop/message_window.h"

#include "widgets/guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <unordered_map>

namespace fenra {

namespace {

const QEvent::Type PostedMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

struct PostedMessage final : QEvent {
    PostedMessage(WindowHandle target, const WindowMessage& posted)
        : QEvent(PostedMessageEvent), window(target), message(posted) {}
    WindowHandle window;
    WindowMessage message;
};

// One receiver for all windows keeps the messages of all of them in one order, and looks the
// window up at delivery so that a window freed meanwhile is not reached.
class MessageQueue final : public QObject {
public:
    std::unordered_map<WindowHandle, WindowProcedure> windows;
    WindowHandle lastHandle = 0;

    bool event(QEvent* event) override {
        if (event->type() != PostedMessageEvent) {
            return QObject::event(event);
        }
        auto* posted = static_cast<PostedMessage*>(event);
        const auto window = windows.find(posted->window);
        if (window != windows.end()) {
            // A copy: the procedure may free its own window.
            const WindowProcedure procedure = window->second;
            runGuarded([&] { procedure(posted->message); });
        }
        return true;
    }
};

// Made on first use; as a QObject it belongs to the thread of that first call, whose event loop
// then delivers the posted messages.
MessageQueue& queue() {
    static MessageQueue instance;
    return instance;
}

} // namespace

WindowHandle allocateMessageWindow(WindowProcedure procedure) {
    MessageQueue& messages = queue();
    // Counts up before use: the first window gets 1, so the default handle 0 names none.
    const WindowHandle handle = ++messages.lastHandle;
    messages.windows.emplace(handle, std::move(procedure));
    return handle;
}

void deallocateMessageWindow(WindowHandle window) {
    queue().windows.erase(window);
}

bool postMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                 std::int32_t lParam) {
    MessageQueue& messages = queue();
    if (!messages.windows.contains(window)) {
        return false;
    }
    // Qt's event queue owns the event from here on and deletes it after delivery, so it must come
    // from the heap.
    QCoreApplication::postEvent(&messages, new PostedMessage(window, {message, wParam, lParam, 0}));
    return true;
}

std::int32_t sendMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                         std::int32_t lParam) {
    const auto target = queue().windows.find(window);
    if (target == queue().windows.end()) {
        return 0;
    }
    // The iterator is not used past this copy, since the procedure may allocate or free windows.
    const WindowProcedure procedure = target->second;
    WindowMessage sent{message, wParam, lParam, 0};
    runGuarded([&] { procedure(sent); });
    return sent.result;
}

void defWindowProc(WindowMessage& message) {
    message.result = 0;
}

} // namespace fenra
