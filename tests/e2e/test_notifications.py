"""Birthdays told through the desktop's notifications, against a fake notification server on
a private session bus: once a day, after the start-up scan and the midnight refresh; a click
brings the window back; switched off or without a server nothing is told."""

import json
import os
import queue
import subprocess
import threading
import time

import fenra_e2e
from fenra_e2e import database_with, settings_with
from session_bus import SessionBus

HERE = os.path.dirname(os.path.abspath(__file__))
AGES_AND_FLAG_DAYS = {20: b"1", 31: b"3"}


class NotificationServer:
    """fake_notifications.py on the bus of `env`; its Notify calls arrive in a queue."""

    def __init__(self, env):
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "fake_notifications.py")], env=env,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise AssertionError("the notification server did not start")
        self.calls = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.calls.put(json.loads(line))

    def next_call(self, timeout=15.0):
        try:
            return self.calls.get(timeout=timeout)
        except queue.Empty:
            raise AssertionError(f"no Notify call within {timeout} s") from None

    def assert_no_call(self, seconds=3.0):
        try:
            call = self.calls.get(timeout=seconds)
        except queue.Empty:
            return
        raise AssertionError(f"unexpected Notify call {call}")

    def invoke(self, notification_id, action="default"):
        self.process.stdin.write(f"invoke {notification_id} {action}\n")
        self.process.stdin.flush()

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=5)
        self.process.stdout.close()


class NotificationsTest(fenra_e2e.FenraTestCase):
    def setUp(self):
        super().setUp()
        self.bus = SessionBus().__enter__()
        self.addCleanup(self.bus.__exit__, None, None, None)

    def serve(self, capabilities=None):
        env = self.bus.environment(self.session.env)
        if capabilities is not None:
            env["FAKE_CAPABILITIES"] = ",".join(capabilities)
        server = NotificationServer(env)
        self.addCleanup(server.close)
        return server

    def start_on(self, day):
        return self.start(fixed_time=day,
                          extra_env={"DBUS_SESSION_BUS_ADDRESS": self.bus.address})

    def quit(self, fenra):
        self.session.keys(self.session.wait_window("Fenra"), "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)

    def test_todays_birthdays_are_told_once_and_a_click_brings_the_window_back(self):
        self.write_file("fenra.fdb", database_with({
            (6, 14): "Al Yesterday (1990)",
            (6, 15): "Bo Today (1980),Cy & Di ()",
            (6, 17): "Dirk Soon (1970)",
            (6, 20): "Eva Later (2000)",
        }))
        self.write_file("fenra.ini", settings_with(AGES_AND_FLAG_DAYS))
        server = self.serve()
        fenra = self.start_on("2024-06-15 12:00:00")
        today = server.next_call()
        self.assertEqual(today["app_name"], "Fenra")
        self.assertEqual(today["summary"], "Birthdays today")
        # The server reads markup, so the ampersand comes escaped.
        self.assertEqual(today["body"], "Bo Today, 44 years old\nCy &amp; Di")
        self.assertEqual(today["actions"], ["default", "View birthdays"])
        self.assertEqual(today["hints"]["desktop-entry"], "fenra")
        self.assertEqual((today["hints"]["image-data"]["width"],
                          today["hints"]["image-data"]["height"]), (32, 32))
        coming = server.next_call()
        self.assertEqual((coming["summary"], coming["body"]),
                         ("Coming birthdays", "June 17: Dirk Soon, 54 years old"))

        window = self.session.wait_window("Fenra")
        self.session.keys(window, "ctrl+t")
        self.session.wait_no_window("Fenra")
        server.invoke(today["id"])
        self.session.wait_window("Fenra")
        self.quit(fenra)

        fenra = self.start_on("2024-06-15 18:00:00")
        self.session.wait_window("Fenra")
        server.assert_no_call()
        self.quit(fenra)

    def test_the_midnight_refresh_tells_the_new_day(self):
        self.write_file("fenra.fdb", database_with({(6, 16): "Nina Midnight (2000)"}))
        self.write_file("fenra.ini", settings_with({}))
        server = self.serve()
        fenra = self.start_on("2024-06-15 23:59:30")
        self.session.wait_window("Fenra")
        server.assert_no_call()
        # The refresh looks at the clock once a minute.
        call = server.next_call(timeout=90)
        self.assertEqual((call["summary"], call["body"]), ("Birthdays today", "Nina Midnight"))
        self.quit(fenra)

    def write_desktop_settings(self, text):
        config = os.path.join(self.session.env["XDG_CONFIG_HOME"], "fenra")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "desktop.conf"), "w", encoding="utf-8") as file:
            file.write(text)

    def test_a_time_to_notify_holds_the_day_back_until_then(self):
        self.write_file("fenra.fdb", database_with({(6, 15): "Bo Today (1980)"}))
        self.write_file("fenra.ini", settings_with({}))
        self.write_desktop_settings("[General]\nnotifyTime=08:00\n")
        server = self.serve()
        fenra = self.start_on("2024-06-15 07:59:52")
        self.session.wait_window("Fenra")
        server.assert_no_call(seconds=2.0)
        self.assertEqual(server.next_call(timeout=20)["body"], "Bo Today")
        self.quit(fenra)
        # A start later that day is told at once, once.
        os.remove(os.path.join(self.session.env["XDG_STATE_HOME"], "fenra", "notified.conf"))
        fenra = self.start_on("2024-06-15 09:30:00")
        self.assertEqual(server.next_call()["body"], "Bo Today")
        self.quit(fenra)

    def test_days_before_tell_exactly_the_birthdays_that_far_ahead(self):
        self.write_file("fenra.fdb", database_with({
            (6, 16): "Tim Tomorrow (1990)",
            (6, 17): "Dirk Soon (1970)",
            (6, 22): "Wes Week (2000)",
        }))
        self.write_file("fenra.ini", settings_with(AGES_AND_FLAG_DAYS))
        self.write_desktop_settings("[General]\nnotifyDaysBefore=7, 1, x\n")
        server = self.serve()
        fenra = self.start_on("2024-06-15 12:00:00")
        coming = server.next_call()
        self.assertEqual(coming["summary"], "Coming birthdays")
        self.assertEqual(coming["body"], "In 1 day, June 16: Tim Tomorrow, 34 years old\n"
                                         "In 7 days, June 22: Wes Week, 24 years old")
        server.assert_no_call()
        self.quit(fenra)

    def register_fake_mail_program(self):
        """A default mailto: handler that writes its arguments to a file; its path."""
        data = os.path.join(self.session.runtime, "data")
        calls = os.path.join(self.session.runtime, "mail-calls")
        script = os.path.join(self.session.runtime, "fake-mail")
        with open(script, "w", encoding="utf-8") as file:
            file.write(f"#!/bin/sh\nprintf '%s\\n' \"$@\" > '{calls}.part'\n"
                       f"mv '{calls}.part' '{calls}'\n")
        os.chmod(script, 0o755)
        os.makedirs(os.path.join(data, "applications"))
        with open(os.path.join(data, "applications", "fake-mail.desktop"), "w") as file:
            file.write(f"[Desktop Entry]\nType=Application\nName=Fake Mail\nExec={script} %u\n")
        os.makedirs(self.session.env["XDG_CONFIG_HOME"], exist_ok=True)
        with open(os.path.join(self.session.env["XDG_CONFIG_HOME"], "mimeapps.list"), "w") as file:
            file.write("[Default Applications]\nx-scheme-handler/mailto=fake-mail.desktop\n")
        return calls, data

    def test_a_birthday_with_an_address_offers_to_write_to_the_person(self):
        card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:{}\r\nBDAY:1980-06-15\r\nEMAIL:{}\r\nEND:VCARD\r\n"
        cards = os.path.join(self.session.runtime, "friends.vcf")
        with open(cards, "w", encoding="utf-8") as file:
            file.write(card.format("Zoë Mail", "zoe@example.org")
                       + card.format("Hostile", "x@example.org?bcc=all@example.org")
                       + "".join(card.format(name, f"{name}@example.org")
                                 for name in ("Amy", "Ben", "Cat")))
        self.write_file("fenra.fdb", database_with({(6, 15): "Bo Today (1980)"}))
        self.write_file("fenra.ini", settings_with(AGES_AND_FLAG_DAYS))
        self.write_desktop_settings(f"[addressBooks]\n1\\path={cards}\nsize=1\n")
        calls, data = self.register_fake_mail_program()
        env = {"DBUS_SESSION_BUS_ADDRESS": self.bus.address, "XDG_DATA_HOME": data}
        server = self.serve()
        fenra = self.start(fixed_time="2024-06-15 12:00:00", extra_env=env)
        today = server.next_call()
        self.assertEqual(today["summary"], "Birthdays today")
        self.assertEqual(today["actions"][:2], ["default", "View birthdays"])
        writes = dict(zip(today["actions"][3::2], today["actions"][2::2]))
        self.assertEqual(len(writes), 3, "three people at most")
        self.assertIn("Write to Zoë Mail", writes)
        self.assertNotIn("Write to Hostile", writes, "an address that adds recipients")
        server.invoke(today["id"], writes["Write to Zoë Mail"])
        fenra_e2e.wait_until(lambda: os.path.exists(calls), what="the mail program to start")
        with open(calls, encoding="utf-8") as file:
            self.assertEqual(file.read().splitlines(),
                             ["mailto:zoe@example.org?subject=Happy%20birthday%21"])
        self.quit(fenra)

        # A server that shows no actions gets none but the click on the notification.
        server.close()
        os.remove(os.path.join(self.session.env["XDG_STATE_HOME"], "fenra", "notified.conf"))
        server = self.serve(capabilities=["body"])
        fenra = self.start(fixed_time="2024-06-15 13:00:00", extra_env=env)
        self.assertEqual(server.next_call()["actions"], ["default", "View birthdays"])
        self.quit(fenra)

    def test_switched_off_or_without_a_server_nothing_is_told(self):
        self.write_file("fenra.fdb", database_with({(6, 15): "Bo Today (1980)"}))
        self.write_file("fenra.ini", settings_with({}))

        fenra = self.start_on("2024-06-15 12:00:00")
        self.session.wait_window("Fenra")
        time.sleep(1.0)
        titles = [self.session.window_name(window) for window in self.session.managed_windows()
                  if window != self.session.tray_window()]
        self.assertEqual(titles, ["Fenra"], "no error box")
        self.quit(fenra)
        with open(fenra.log.name, encoding="utf-8") as log:
            self.assertIn("fenra: no desktop notification: ", log.read())

        server = self.serve()
        config = os.path.join(self.session.env["XDG_CONFIG_HOME"], "fenra")
        os.makedirs(config)
        with open(os.path.join(config, "desktop.conf"), "w", encoding="utf-8") as file:
            file.write("[General]\nnotifications=false\n")
        fenra = self.start_on("2024-06-15 13:00:00")
        self.session.wait_window("Fenra")
        server.assert_no_call()
        self.quit(fenra)

        # The day was never told, so switched on again it is.
        os.remove(os.path.join(config, "desktop.conf"))
        fenra = self.start_on("2024-06-15 14:00:00")
        self.assertEqual(server.next_call()["body"], "Bo Today")
        self.quit(fenra)


if __name__ == "__main__":
    fenra_e2e.main()
