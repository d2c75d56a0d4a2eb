"""The desktop's side of a StatusNotifierItem tray, for the end-to-end tests: the fake watcher
as a process on a private session bus, and what a host reads and calls of an item."""

import os
import queue
import subprocess
import threading

from gi.repository import Gio, GLib

WATCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       "fake_status_notifier_watcher.py")
ITEM_PATH = "/StatusNotifierItem"
ITEM_INTERFACE = "org.kde.StatusNotifierItem"
MENU_INTERFACE = "com.canonical.dbusmenu"


class Watcher:
    """fake_status_notifier_watcher.py, started and stopped by the test."""

    def __init__(self, bus):
        self.bus = bus
        self.process = None
        self.lines = queue.Queue()

    def start(self, host=True):
        command = ["/usr/bin/python3", WATCHER] + ([] if host else ["--no-host"])
        self.process = subprocess.Popen(command, text=True,
                                        env=self.bus.environment(os.environ),
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.reader = threading.Thread(target=self._read, args=(self.process.stdout,),
                                       daemon=True)
        self.reader.start()
        self.expect("ready")
        return self

    def _read(self, stream):
        for line in stream:
            self.lines.put(line.strip())

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=5)
            self.reader.join(timeout=5)
            self.process.stdout.close()

    def expect(self, word, timeout=15):
        """The argument of the next line starting with `word`."""
        while True:
            try:
                line = self.lines.get(timeout=timeout)
            except queue.Empty:
                raise AssertionError(f"the watcher reported no {word!r}") from None
            if line.split(" ")[0] == word:
                return line.partition(" ")[2]

    def registered(self, timeout=15):
        return self.expect("registered", timeout)


class Host:
    """Reads an item's properties and menu and calls it, as a panel does."""

    def __init__(self, bus):
        self.connection = Gio.DBusConnection.new_for_address_sync(
            bus.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def call(self, service, path, interface, method, arguments=None, signature=None):
        parameters = GLib.Variant(signature, arguments) if signature else None
        reply = self.connection.call_sync(service, path, interface, method, parameters, None,
                                          Gio.DBusCallFlags.NONE, 5000, None)
        return reply.unpack() if reply is not None else ()

    def register(self):
        """Tells the watcher that a host is there, as a panel does once it is up."""
        self.call("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                  "org.kde.StatusNotifierWatcher", "RegisterStatusNotifierHost",
                  (self.connection.get_unique_name(),), "(s)")

    def properties(self, service):
        return self.call(service, ITEM_PATH, "org.freedesktop.DBus.Properties", "GetAll",
                         (ITEM_INTERFACE,), "(s)")[0]

    def activate(self, service, method="Activate"):
        self.call(service, ITEM_PATH, ITEM_INTERFACE, method, (0, 0), "(ii)")

    def menu(self, service):
        """[(id, properties)] of the menu's items, after the host's AboutToShow."""
        path = self.properties(service)["Menu"]
        self.call(service, path, MENU_INTERFACE, "AboutToShow", (0,), "(i)")
        revision, layout = self.call(service, path, MENU_INTERFACE, "GetLayout",
                                     (0, -1, []), "(iias)")
        return [(child[0], child[1]) for child in layout[2]]

    def click(self, service, item_id):
        path = self.properties(service)["Menu"]
        self.call(service, path, MENU_INTERFACE, "Event",
                  (item_id, "clicked", GLib.Variant("s", ""), 0), "(isvu)")


def labels(menu):
    """The items' labels, None for a separator, each with whether it is enabled."""
    return [(None if item.get("type") == "separator" else item.get("label"),
             item.get("enabled", True)) for _, item in menu]
