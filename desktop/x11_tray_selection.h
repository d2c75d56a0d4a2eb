// The XEmbed system tray of the X screen, found through the selection its owner holds.
#pragma once

namespace fenra {

/// Whether a window owns `_NET_SYSTEM_TRAY_S<n>` for this process's screen; false off X11.
bool xEmbedTrayOwned();

} // namespace fenra
