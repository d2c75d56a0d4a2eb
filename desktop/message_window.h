// Hidden message windows: a window procedure per window and a queue of posted messages.
#pragma once

#include <cstdint>
#include <functional>

namespace fenra {

/// 32 bits, as the window member of the shell's notification record holds it.
using WindowHandle = std::uint32_t;

inline constexpr std::uint32_t UserMessage = 1024;

struct WindowMessage {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::int32_t lParam = 0;
    std::int32_t result = 0;
};

using WindowProcedure = std::function<void(WindowMessage&)>;

/// A window that is never shown and only receives messages; handles are never reused.
WindowHandle allocateMessageWindow(WindowProcedure procedure);
/// Messages still queued for the window are dropped.
void deallocateMessageWindow(WindowHandle window);

/// Queues the message; the event loop hands it to the window procedure, in posting order, through
/// the handler guard. False when the window does not exist.
bool postMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                 std::int32_t lParam);

/// Hands the message to the window procedure at once, through the handler guard, and gives its
/// result; 0 when the window does not exist.
std::int32_t sendMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                         std::int32_t lParam);

/// What a window procedure does with a message it does not handle.
void defWindowProc(WindowMessage& message);

} // namespace fenra
