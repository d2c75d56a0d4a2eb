/*
 * Keeps a table of the program's tray icons, keyed by window and identifier, and shows each on the
 * kind of tray host running now. A record's valid members are stored in the entry as well as
 * passed to the live tray object, so that when TrayHostWatch reports a change the object can be
 * dropped and built again from the entry alone. Clicks go the other way: the host's own event is
 * turned into a mouse message and handed to the icon's window as its callback message. A living
 * ShellNotifyRecorder takes the calls before any of this.
 */
#include "desktop/shell_notify_icon.h"

#include "core/code_page.h"
#include "desktop/status_notifier_item.h"
#include "desktop/tray_host.h"

#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace fenra {

namespace {

ShellNotifyRecorder* recorder = nullptr;

std::int32_t mouseMessageOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return LeftButtonUpMessage;
    case QSystemTrayIcon::DoubleClick:
        return LeftButtonDoubleClickMessage;
    case QSystemTrayIcon::Context:
        return RightButtonUpMessage;
    case QSystemTrayIcon::MiddleClick:
        return MiddleButtonUpMessage;
    // An unknown reason passes as a mouse move, which TTrayIcon ignores.
    case QSystemTrayIcon::Unknown:
        break;
    }
    return MouseMoveMessage;
}

// A StatusNotifierItem host has no double click: its activation, a single left click, is
// what the double click is on an XEmbed tray.
std::int32_t mouseMessageOf(StatusNotifierItem::Request request) {
    switch (request) {
    case StatusNotifierItem::Request::Activate:
        return LeftButtonDoubleClickMessage;
    case StatusNotifierItem::Request::SecondaryActivate:
        return MiddleButtonUpMessage;
    case StatusNotifierItem::Request::ContextMenu:
        return RightButtonUpMessage;
    case StatusNotifierItem::Request::MenuAboutToShow:
        return ContextMenuMessage;
    }
    return MouseMoveMessage;
}

// One icon of the program, shown on whichever tray host the desktop runs now. Qt's own tray
// icon asks once whether a StatusNotifierItem host exists and keeps the answer, so it is made
// only for XEmbed trays, and only once one is there.
struct ShownIcon {
    WindowHandle window = 0;
    std::uint32_t identifier = 0;
    std::uint32_t callbackMessage = 0;
    bool callbackValid = false;
    QIcon icon;
    QString toolTip;
    // Becomes null by itself when the menu is destroyed, so a later change of host does not hand
    // over a dangling pointer.
    QPointer<QMenu> menu;

    std::unique_ptr<QSystemTrayIcon> xembed;
    std::unique_ptr<StatusNotifierItem> item;

    // Takes over only the members whose flag is set: flags of 4 change the tooltip and leave
    // picture and callback as they were. Before present has run there is no tray object, and the
    // values are just stored.
    void apply(const NotifyIconData& data) {
        if ((data.flags & NotifyMessageValid) != 0) {
            callbackMessage = data.callbackMessage;
            callbackValid = true;
        }
        if ((data.flags & NotifyIconValid) != 0) {
            icon = iconFromHandle(data.icon);
            if (xembed) {
                xembed->setIcon(icon);
            } else if (item) {
                item->SetIcon(icon);
            }
        }
        if ((data.flags & NotifyTipValid) != 0) {
            // strnlen stops at 64 bytes, so a tip that fills the array without a closing zero is
            // still read within it.
            const std::string_view tip(data.tip.data(),
                                       ::strnlen(data.tip.data(), data.tip.size()));
            toolTip = QString::fromStdString(cp1252ToUtf8(tip));
            if (xembed) {
                xembed->setToolTip(toolTip);
            } else if (item) {
                item->SetToolTip(toolTip);
            }
        }
    }

    void setMenu(QMenu* newMenu) {
        if (menu != newMenu) {
            menu = newMenu;
            if (item) {
                item->SetMenu(newMenu);
            }
        }
    }

    // Drops the icon from the host it was on and shows it on the host there is now.
    void present() {
        xembed.reset();
        item.reset();
        switch (TrayHostWatch::Instance().Kind()) {
        case TrayHostKind::StatusNotifier:
            presentAsItem();
            break;
        case TrayHostKind::XEmbed:
            presentOnXEmbed();
            break;
        // The entry stays in the table without a tray object and appears once a host comes.
        case TrayHostKind::None:
            break;
        }
    }

    void presentAsItem() {
        item = std::make_unique<StatusNotifierItem>(TrayHostWatch::Instance().Bus());
        item->SetIcon(icon);
        item->SetToolTip(toolTip);
        item->SetMenu(menu);
        // The captured this stays valid: the table holds entries by pointer, so their address does
        // not change, and the item that holds the callback is itself owned by the entry.
        item->OnRequest = [this](StatusNotifierItem::Request request) {
            if (request == StatusNotifierItem::Request::MenuAboutToShow) {
                // Whatever a right click does before the menu shows is done before the host
                // reads the menu.
                send(mouseMessageOf(request));
            } else {
                // Queued, so the program's handler runs from the event loop and not inside the
                // item's own callback.
                post(mouseMessageOf(request));
            }
        };
    }

    void presentOnXEmbed() {
        xembed = std::make_unique<QSystemTrayIcon>(icon);
        xembed->setToolTip(toolTip);
        QObject::connect(
            xembed.get(), &QSystemTrayIcon::activated, xembed.get(),
            [this](QSystemTrayIcon::ActivationReason reason) { post(mouseMessageOf(reason)); });
        xembed->show();
    }

    // A double click on icon 0 arrives with wParam 0 and lParam 515. Until a record has brought a
    // callback message, clicks are dropped.
    void post(std::int32_t mouseMessage) const {
        if (callbackValid) {
            postMessage(window, callbackMessage, identifier, mouseMessage);
        }
    }

    void send(std::int32_t mouseMessage) const {
        if (callbackValid) {
            sendMessage(window, callbackMessage, identifier, mouseMessage);
        }
    }
};

using IconKey = std::pair<WindowHandle, std::uint32_t>;

std::map<IconKey, std::unique_ptr<ShownIcon>>& shownIcons() {
    static std::map<IconKey, std::unique_ptr<ShownIcon>> icons;
    // A static local, so the connection is made once, on the first use of the table; from then on
    // a change of host presents every icon again.
    static const QMetaObject::Connection hostChanges =
        QObject::connect(&TrayHostWatch::Instance(), &TrayHostWatch::Changed, [] {
            for (auto& shown : icons) {
                shown.second->present();
            }
        });
    Q_UNUSED(hostChanges);
    return icons;
}

bool add(const NotifyIconData& data) {
    const IconKey key{data.window, data.identifier};
    if (shownIcons().contains(key)) {
        return false;
    }
    auto icon = std::make_unique<ShownIcon>();
    icon->window = data.window;
    icon->identifier = data.identifier;
    // Filled before it is shown, so present builds the tray object once with the picture and
    // tooltip in place.
    icon->apply(data);
    icon->present();
    shownIcons().emplace(key, std::move(icon));
    return true;
}

bool modify(const NotifyIconData& data) {
    const auto icon = shownIcons().find({data.window, data.identifier});
    if (icon == shownIcons().end()) {
        return false;
    }
    icon->second->apply(data);
    return true;
}

// Erasing destroys the entry and its tray object with it; erase counts 1 for an icon that was
// there and 0 otherwise.
bool remove(const NotifyIconData& data) {
    return shownIcons().erase({data.window, data.identifier}) == 1;
}

} // namespace

bool shellNotifyIcon(NotifyIconCommand command, const NotifyIconData& data) {
    // Comes before the size check, so a recorder also logs a record whose size is not 88.
    if (recorder != nullptr) {
        recorder->calls.push_back({command, data});
        return recorder->result;
    }
    if (data.size != NotifyIconDataSize) {
        return false;
    }
    switch (command) {
    case NotifyIconCommand::Add:
        return add(data);
    case NotifyIconCommand::Modify:
        return modify(data);
    case NotifyIconCommand::Delete:
        return remove(data);
    }
    return false;
}

bool shellNotifyIconMenu(WindowHandle window, std::uint32_t identifier, QMenu* menu) {
    if (recorder != nullptr) {
        recorder->menu = menu;
        return recorder->result;
    }
    const auto icon = shownIcons().find({window, identifier});
    if (icon == shownIcons().end()) {
        return false;
    }
    icon->second->setMenu(menu);
    return true;
}

ShellNotifyRecorder::ShellNotifyRecorder() {
    recorder = this;
}

ShellNotifyRecorder::~ShellNotifyRecorder() {
    recorder = nullptr;
}

} // namespace fenra
