// Event handlers run through this guard: an exception ends the handler and shows the error box,
// and never crosses Qt's event loop.
#pragma once

#include <functional>
#include <utility>

namespace fenra {

/// Runs the handler; an exception is shown in the error box. True when it ran to its end.
bool runGuarded(const std::function<void()>& handler);

/// A slot that runs the handler through the guard.
template <typename Handler> auto guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&...) { runGuarded(handler); };
}

} // namespace fenra
