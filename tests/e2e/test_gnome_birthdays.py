"""GNOME's address books in the window, against the real Evolution Data Server daemons: with
"GNOME address books" ticked, a contact of the local book shows in the lists beside fenra.fdb
and in the day's notification; one added while Fenra runs shows within seconds."""

import os

import fenra_e2e
from accessible_lists import AccessibilityBus
from fenra_e2e import database_with, settings_with
from test_gnome_address_books import PERSONAL, PrivateSession, card, client
from test_notifications import NotificationServer


class GnomeBirthdaysTest(fenra_e2e.FenraTestCase):
    tray = False

    def setUp(self):
        super().setUp()
        self.eds = PrivateSession(activating=True)
        self.addCleanup(self.eds.close)
        previous = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.eds.env["DBUS_SESSION_BUS_ADDRESS"]
        self.addCleanup(os.environ.__setitem__, "DBUS_SESSION_BUS_ADDRESS", previous or "")
        self.accessibility = AccessibilityBus()
        self.addCleanup(self.accessibility.close)

    def test_gnome_contacts_show_in_the_lists_and_the_notification(self):
        client(self.eds, "add", PERSONAL, card("Ann Gnome", "1980-06-15"))
        self.write_file("fenra.fdb", database_with({(6, 15): "Bo Today (1980)"}))
        self.write_file("fenra.ini", settings_with({}))
        config = os.path.join(self.eds.env["XDG_CONFIG_HOME"], "fenra")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "desktop.conf"), "w", encoding="utf-8") as file:
            file.write("[General]\ngnomeAddressBooks=true\n")
        server = NotificationServer(self.eds.env)
        self.addCleanup(server.close)
        environment = {name: self.eds.env[name] for name in
                       ("DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                        "XDG_CACHE_HOME")}
        fenra = self.start(fixed_time="2024-06-15 12:00:00",
                           extra_env={**environment, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        # The day's notification waited for the service's first cards.
        told = server.next_call(timeout=30)
        self.assertEqual((told["summary"], told["body"]),
                         ("Birthdays today", "Bo Today\nAnn Gnome"))
        self.accessibility.wait_lists(
            fenra, lambda lists: lists.get("Birthdays today") == ["June 15  Bo Today ",
                                                                  "June 15  Ann Gnome"],
            "the GNOME contact in the list", timeout=15)
        client(self.eds, "add", PERSONAL, card("Cy Soon", "1990-06-17"))
        self.accessibility.wait_lists(
            fenra, lambda lists: any("Cy Soon" in line for line in lists.get("Coming birthdays", [])),
            "the contact added while Fenra runs", timeout=15)
        self.session.keys(self.session.wait_window("Fenra"), "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
