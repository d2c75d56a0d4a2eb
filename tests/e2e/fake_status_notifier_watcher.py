#!/usr/bin/python3
"""A StatusNotifierItem watcher with a host, as KDE's panel runs it, on the session bus.

Takes the registrations of items and writes one line per event to stdout:
"ready", "registered <service>", "unregistered <service>", "host".
With --no-host it starts as KDE's watcher does before the panel is up: without a host, until
one calls RegisterStatusNotifierHost.
"""

import sys

from gi.repository import Gio, GLib

NAME = "org.kde.StatusNotifierWatcher"
PATH = "/StatusNotifierWatcher"
INTERFACE = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
    <signal name="StatusNotifierHostUnregistered"/>
  </interface>
</node>
"""


class Watcher:
    def __init__(self, connection, host):
        self.connection = connection
        self.host = host
        self.items = {}
        info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
        connection.register_object(PATH, info, self.call, self.get, None)

    def report(self, line):
        print(line, flush=True)

    def call(self, connection, sender, path, interface, method, parameters, invocation):
        if method == "RegisterStatusNotifierItem":
            service = parameters.unpack()[0]
            # An item may name its bus name or only its path; the sender is the item's owner.
            if service.startswith("/"):
                service = sender + service
            self.items[service] = connection.signal_subscribe(
                "org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged",
                "/org/freedesktop/DBus", service.split("/")[0], Gio.DBusSignalFlags.NONE,
                self.owner_changed, service)
            connection.emit_signal(None, PATH, NAME, "StatusNotifierItemRegistered",
                                   GLib.Variant("(s)", (service,)))
            self.report("registered " + service)
        elif method == "RegisterStatusNotifierHost":
            self.host = True
            connection.emit_signal(None, PATH, NAME, "StatusNotifierHostRegistered", None)
            self.report("host")
        invocation.return_value(None)

    def owner_changed(self, connection, sender, path, interface, signal, parameters, service):
        name, old, new = parameters.unpack()
        if not new and service in self.items:
            connection.signal_unsubscribe(self.items.pop(service))
            connection.emit_signal(None, PATH, NAME, "StatusNotifierItemUnregistered",
                                   GLib.Variant("(s)", (service,)))
            self.report("unregistered " + service)

    def get(self, connection, sender, path, interface, name):
        if name == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", list(self.items))
        if name == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", self.host)
        return GLib.Variant("i", 0)


def main():
    loop = GLib.MainLoop()
    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    watcher = Watcher(connection, "--no-host" not in sys.argv)

    def acquired(*_):
        watcher.report("ready")

    def lost(*_):
        loop.quit()

    Gio.bus_own_name_on_connection(connection, NAME, Gio.BusNameOwnerFlags.NONE, acquired, lost)
    loop.run()


if __name__ == "__main__":
    sys.exit(main())
