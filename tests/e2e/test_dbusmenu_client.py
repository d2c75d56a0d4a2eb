"""The tray menu read and clicked through libdbusmenu-glib, the client library XFCE's panel and
waybar draw their menus with: it reads the layout, follows property changes and sends its clicks
as EventGroup."""

import time

import gi

gi.require_version("Dbusmenu", "0.4")
from gi.repository import Dbusmenu, GLib  # noqa: E402

import fenra_e2e  # noqa: E402
from session_bus import SessionBus  # noqa: E402
from status_notifier_host import Host, Watcher  # noqa: E402

# Tobrin's birthday in the default database: the flag turns.
BIRTHDAY = "2026-12-02 12:00:00"
LABELS = ["About Fenra 2.0", None, "View birthdays", None, "Stop turning", "Remove from Traybar",
          "Quit"]


def spin_until(predicate, what, timeout=15.0):
    """Runs GLib's main loop, where the client does its work, until `predicate` holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if predicate():
            return
        time.sleep(0.02)
    raise AssertionError(f"timed out after {timeout} s waiting for {what}")


class DBusMenuClientTest(fenra_e2e.FenraTestCase):
    tray = False

    def setUp(self):
        super().setUp()
        bus = SessionBus().__enter__()
        self.addCleanup(bus.__exit__, None, None, None)
        self.bus_environment = bus.environment({"SDL_AUDIODRIVER": "dummy"})
        watcher = Watcher(bus).start()
        self.addCleanup(watcher.stop)
        self.fenra = self.start(fixed_time=BIRTHDAY, extra_env=self.bus_environment)
        self.service = watcher.registered()
        self.window = self.session.wait_window("Fenra")
        self.host = Host(bus)
        self.menu_path = self.host.properties(self.service)["Menu"]
        # The client talks to the session bus of its process: the private one.
        GLib.setenv("DBUS_SESSION_BUS_ADDRESS", bus.address, True)
        self.client = Dbusmenu.Client.new(self.service, self.menu_path)
        spin_until(lambda: len(self.items()) == len(LABELS), "the client to read the menu")

    def items(self):
        root = self.client.get_root()
        return root.get_children() if root is not None else []

    def item(self, label):
        return [item for item in self.items()
                if item.property_get(Dbusmenu.MENUITEM_PROP_LABEL) == label][0]

    def click(self, label):
        """Queued by the client, sent from its main loop."""
        self.item(label).handle_event(Dbusmenu.MENUITEM_EVENT_ACTIVATED,
                                      GLib.Variant("i", 0), 0)

    def enabled(self, label):
        return self.item(label).property_get_bool(Dbusmenu.MENUITEM_PROP_ENABLED)

    def test_clicks_and_greyed_out_items_work_through_the_real_client(self):
        shown = [None if item.property_get("type") == "separator"
                 else item.property_get(Dbusmenu.MENUITEM_PROP_LABEL) for item in self.items()]
        self.assertEqual(shown, LABELS)
        self.assertTrue(self.enabled("Stop turning"))

        self.click("Stop turning")
        spin_until(lambda: not self.enabled("Stop turning"),
                   "Stop turning to show greyed out once the flag stopped")

        self.session.keys(self.window, "ctrl+t")
        self.session.wait_no_window("Fenra")
        spin_until(lambda: not self.enabled("Remove from Traybar"),
                   "Remove from Traybar to show greyed out in tray mode")
        self.click("View birthdays")
        spin_until(lambda: self.session.find_window("Fenra"), "View birthdays to show the window")
        spin_until(lambda: self.enabled("Remove from Traybar"),
                   "Remove from Traybar to come back with the window")

        # What the client never asks: the whole interface, and an item that is not there.
        for path in ("/StatusNotifierItem", self.menu_path):
            self.host.call(self.service, path, "org.freedesktop.DBus.Introspectable", "Introspect")
        with self.assertRaisesRegex(GLib.Error, "InvalidArgs"):
            self.host.call(self.service, self.menu_path, "com.canonical.dbusmenu", "GetProperty",
                           (99, "label"), "(is)")

        self.click("Quit")
        spin_until(lambda: not self.fenra.running(), "Quit to end Fenra")
        self.assertEqual(self.fenra.wait_exit(), 0)
        with open(self.fenra.log.name, encoding="utf-8", errors="replace") as log:
            complaints = [line for line in log
                          if "Skipped method" in line or "Unregistered" in line
                          or "Marshalling failed" in line]
        self.assertEqual(complaints, [], "QtDBus exported every method and signal")


if __name__ == "__main__":
    fenra_e2e.main()
