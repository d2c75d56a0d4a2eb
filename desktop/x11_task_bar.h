// The X11 window manager's task-bar and pager entries of a window (_NET_WM_STATE_SKIP_TASKBAR
// and _NET_WM_STATE_SKIP_PAGER). Outside X11 these calls do nothing.
#pragma once

class QWidget;

namespace fenra {

/// For a window about to be mapped: writes the state the window manager reads when it takes
/// the window on. The window manager drops it when the window is hidden, so every show needs it.
void markSkipTaskbarBeforeMap(QWidget& window, bool skip);

/// For a mapped window: asks the window manager to change the state.
void requestSkipTaskbar(QWidget& window, bool skip);

} // namespace fenra
