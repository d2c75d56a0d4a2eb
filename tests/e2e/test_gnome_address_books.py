"""GNOME's address books as Fenra reads them, against the real Evolution Data Server daemons on
a private session bus, with the local address book filled by the service's own client library:
the contacts and their birthdays, a contact added, changed and removed, an address book switched
off, added or broken; without the service, or with one that never answers, nothing waits."""

import json
import os
import queue
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import unittest

from gi.repository import Gio, GLib

HERE = os.path.dirname(os.path.abspath(__file__))
SERVICES = "/usr/share/dbus-1/services"
CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  {services}
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""
# The service's own client library, one short process per action: each reads the sources afresh
# (a long-lived one may write back a state the service has already changed), and a client that
# ends with its bus harms no test.
CLIENT = """
import sys
import gi
gi.require_version("EBook", "1.2")
gi.require_version("EBookContacts", "1.2")
gi.require_version("EDataServer", "1.2")
from gi.repository import EBook, EBookContacts, EDataServer
action, uid, *values = sys.argv[1:]
registry = EDataServer.SourceRegistry.new_sync(None)
NONE = EBookContacts.BookOperationFlags.NONE
def book():
    # The wait is for the book to say it is online, which a local book never says.
    return EBook.BookClient.connect_sync(registry.ref_source(uid), 1, None)
def contact():
    return EBookContacts.Contact.new_from_vcard(values[0])
if action == "add":
    print(book().add_contact_sync(contact(), NONE, None)[1])
elif action == "modify":
    book().modify_contact_sync(contact(), NONE, None)
elif action == "remove":
    book().remove_contact_by_uid_sync(values[0], NONE, None)
elif action == "switch":
    source = registry.ref_source(uid)
    source.set_enabled(values[0] == "on")
    source.write_sync(None)
elif action == "create":
    source = EDataServer.Source.new_with_uid(uid, None)
    source.set_display_name(values[0])
    source.set_parent("local-stub")
    source.get_extension(EDataServer.SOURCE_EXTENSION_ADDRESS_BOOK).set_backend_name(values[1])
    registry.commit_source_sync(source, None)
elif action == "delete" and registry.ref_source(uid) is not None:
    registry.ref_source(uid).remove_sync(None)
"""
PERSONAL = "system-address-book"
STALLED_REGISTRY = """
import sys
from gi.repository import Gio, GLib
XML = '''<node><interface name="org.freedesktop.DBus.ObjectManager">
<method name="GetManagedObjects"><arg type="a{oa{sa{sv}}}" direction="out"/></method>
</interface></node>'''
calls = []
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
bus.register_object("/org/gnome/evolution/dataserver/SourceManager",
                    Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0],
                    lambda *call: calls.append(call[-1]), None, None)
for name in ("org.gnome.evolution.dataserver.Sources5",
             "org.gnome.evolution.dataserver.AddressBook10"):
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "RequestName", GLib.Variant("(su)", (name, 4)), None, 0, -1, None)
print("ready", flush=True)
GLib.MainLoop().run()
"""


def probe_binary():
    path = os.environ.get("FENRA_GNOME_ADDRESS_BOOKS_PROBE")
    return path or os.path.join(HERE, "..", "..", "build", "fenra_gnome_address_books_probe")


def card(name, birthday, uid=None):
    lines = ["BEGIN:VCARD", "VERSION:3.0", f"FN:{name}", f"N:{name};;;;", f"BDAY:{birthday}"]
    if uid:
        lines.append(f"UID:{uid}")
    return "\r\n".join(lines + ["END:VCARD"]) + "\r\n"


class PrivateSession:
    """A bus with private home and XDG folders; with `activating`, it starts GNOME's services
    from their D-Bus service files as a desktop session would."""

    def __init__(self, activating):
        self.folder = tempfile.mkdtemp(prefix="fenra-eds-")
        self.env = dict(os.environ)
        for variable, name in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"),
                               ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"),
                               ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(self.folder, name)
            os.makedirs(path, mode=0o700)
            self.env[variable] = path
        config = os.path.join(self.folder, "bus.conf")
        services = f"<servicedir>{SERVICES}</servicedir>" if activating else ""
        with open(config, "w", encoding="utf-8") as file:
            file.write(CONFIG.format(folder=self.env["XDG_RUNTIME_DIR"], services=services))
        self.bus = subprocess.Popen(
            ["dbus-daemon", "--nofork", "--print-address=1", f"--config-file={config}"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=self.env)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.stdout.readline().strip()
        if not self.env["DBUS_SESSION_BUS_ADDRESS"]:
            raise AssertionError("dbus-daemon did not start")

    def ask_bus(self, questions):
        """The bus's answers to (method, arguments...) `questions(ask)` puts, over one
        connection of this test's own."""
        bus = Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

        def ask(method, *args):
            parameters = GLib.Variant("(s)", args) if args else None
            return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus", method, parameters, None, 0, -1,
                                 None).unpack()[0]

        try:
            return questions(ask)
        finally:
            bus.close_sync(None)

    def service_pids(self, program="/usr/libexec/evolution-"):
        """The daemons this bus started: they end with the session that started them."""
        pids = self.ask_bus(lambda ask: {ask("GetConnectionUnixProcessID", name)
                                         for name in ask("ListNames") if name.startswith(":")})
        return {pid for pid in pids if os.path.realpath(f"/proc/{pid}/exe").startswith(program)}

    def stop(self, program, name):
        """Ends the daemons `program` names; back once the bus has let go of `name`."""
        for pid in self.service_pids(program):
            os.kill(pid, signal.SIGTERM)
        deadline = time.monotonic() + 10
        while self.ask_bus(lambda ask: ask("NameHasOwner", name)):
            if time.monotonic() > deadline:
                raise AssertionError(f"{program} did not end")
            time.sleep(0.05)

    def close(self):
        pids = self.service_pids()
        self.bus.terminate()
        self.bus.wait(timeout=5)
        self.bus.stdout.close()
        for pid in pids:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.folder, ignore_errors=True)


class Probe:
    """The probe program on `session`'s bus; its JSON lines arrive in a queue."""

    def __init__(self, session):
        self.process = subprocess.Popen([probe_binary()], env=session.env,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.events = queue.Queue()
        self.errors = []
        threading.Thread(target=self._read, daemon=True).start()
        threading.Thread(target=lambda: self.errors.extend(self.process.stderr),
                         daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.events.put(json.loads(line))

    def next_event(self, timeout=30.0):
        try:
            return self.events.get(timeout=timeout)
        except queue.Empty:
            raise AssertionError(f"no event from the probe within {timeout} s") from None

    def next_cards(self):
        """The cards of the next cardsChanged, the lines before it checked and dropped."""
        while True:
            event = self.next_event()
            if "cards" in event:
                return event["cards"]

    def wait_for_cards(self, people):
        """Reads cardsChanged until the cards hold exactly `people`, as (FN, BDAY)."""
        while names_and_birthdays(self.next_cards()) != people:
            pass

    def wait_for_error(self, text, timeout=10.0):
        deadline = time.monotonic() + timeout
        while not any(text in line for line in self.errors):
            if time.monotonic() > deadline:
                raise AssertionError(f"no line with {text} on standard error: {self.errors}")
            time.sleep(0.05)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=5)
        self.process.stdout.close()
        self.process.stderr.close()


def names_and_birthdays(cards):
    """(FN, BDAY) of each vCard text, its folded lines joined."""
    people = set()
    for text in cards:
        fields = dict(line.split(":", 1) for line in text.replace("\r\n ", "").split("\r\n")
                      if ":" in line)
        people.add((fields.get("FN"), fields.get("BDAY")))
    return people


def client(session, action, uid, *values):
    """Runs `action` on the source `uid` with the real client; its printed answer."""
    done = subprocess.run(["/usr/bin/python3", "-c", CLIENT, action, uid, *values],
                          env=session.env, capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError(f"client {action} {uid} failed: {done.stderr}")
    return done.stdout.strip()


class GnomeAddressBooksTest(unittest.TestCase):
    """One set of daemons for all cases: starting them takes seconds."""

    @classmethod
    def setUpClass(cls):
        cls.session = PrivateSession(activating=True)
        cls.ann = cls.client("add", PERSONAL, card("Ann Early", "1980-06-17"))

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    @classmethod
    def client(cls, action, uid, *values):
        return client(cls.session, action, uid, *values)

    def setUp(self):
        self.probe = Probe(self.session)
        self.addCleanup(self.probe.close)
        self.assertEqual(self.probe.next_event(), {"available": True})
        self.first = self.probe.next_cards()

    def test_cards_are_the_contacts_as_the_service_gives_them_with_their_birthdays(self):
        self.assertEqual(names_and_birthdays(self.first), {("Ann Early", "1980-06-17")})
        self.assertIn(f"UID:{self.ann}", self.first[0])

    def test_an_added_changed_and_removed_contact_each_tell_of_the_change(self):
        bob = self.client("add", PERSONAL, card("Bob Later", "1975-02-03"))
        self.assertEqual(names_and_birthdays(self.probe.next_cards()),
                         {("Ann Early", "1980-06-17"), ("Bob Later", "1975-02-03")})
        self.client("modify", PERSONAL, card("Bob Later", "1975-12-30", bob))
        self.assertEqual(names_and_birthdays(self.probe.next_cards()),
                         {("Ann Early", "1980-06-17"), ("Bob Later", "1975-12-30")})
        self.client("remove", PERSONAL, bob)
        self.assertEqual(names_and_birthdays(self.probe.next_cards()),
                         {("Ann Early", "1980-06-17")})

    def test_an_address_book_switched_off_goes_away_and_comes_back_when_on(self):
        self.addCleanup(self.client, "switch", PERSONAL, "on")
        self.client("switch", PERSONAL, "off")
        self.assertEqual(self.probe.next_cards(), [])
        self.client("switch", PERSONAL, "on")
        self.assertEqual(names_and_birthdays(self.probe.next_cards()),
                         {("Ann Early", "1980-06-17")})

    def test_a_restarted_service_is_read_again(self):
        """What changed while a daemon was away is found once it is back, as a desktop that
        restarts it after a crash or an update would have it."""
        self.session.stop("/usr/libexec/evolution-addressbook-factory",
                          "org.gnome.evolution.dataserver.AddressBook10")
        eve = self.client("add", PERSONAL, card("Eve Restart", "1990-01-31"))
        self.addCleanup(self.client, "remove", PERSONAL, eve)
        self.probe.wait_for_cards({("Ann Early", "1980-06-17"), ("Eve Restart", "1990-01-31")})
        self.session.stop("/usr/libexec/evolution-source-registry",
                          "org.gnome.evolution.dataserver.Sources5")
        sources = os.path.join(self.session.env["XDG_CONFIG_HOME"], "evolution", "sources")
        with open(os.path.join(sources, "fenra-later.source"), "w", encoding="utf-8") as file:
            file.write("[Data Source]\nDisplayName=Later\nEnabled=true\nParent=local-stub\n\n"
                       "[Address Book]\nBackendName=local\n")
        self.addCleanup(self.client, "delete", "fenra-later")
        self.client("add", "fenra-later", card("Dan Later", "1966-07-07"))
        self.probe.wait_for_cards({("Ann Early", "1980-06-17"), ("Eve Restart", "1990-01-31"),
                                   ("Dan Later", "1966-07-07")})

    def test_a_new_address_book_is_read_and_a_broken_one_is_told_of_once(self):
        for uid, name, backend in (("fenra-broken", "Broken", "no-such-backend"),
                                   ("fenra-friends", "Friends", "local")):
            self.addCleanup(self.client, "delete", uid)
            self.client("create", uid, name, backend)
        self.client("add", "fenra-friends", card("Cora Friend", "2001-09-09"))
        self.probe.wait_for_cards({("Ann Early", "1980-06-17"), ("Cora Friend", "2001-09-09")})
        self.probe.wait_for_error('"Broken"')
        self.client("delete", "fenra-friends")
        self.probe.wait_for_cards({("Ann Early", "1980-06-17")})
        self.assertEqual(len([line for line in self.probe.errors if '"Broken"' in line]), 1,
                         self.probe.errors)


class WithoutTheServiceTest(unittest.TestCase):
    def start_probe(self, session):
        self.addCleanup(session.close)
        probe = Probe(session)
        self.addCleanup(probe.close)
        return probe

    def test_no_service_on_the_bus_is_not_available_and_nothing_waits(self):
        probe = self.start_probe(PrivateSession(activating=False))
        self.assertEqual([probe.next_event() for _ in range(2)],
                         [{"available": False}, {"started": True}])
        # The bus's refusal may come before or after the event loop's first turn.
        self.assertCountEqual([probe.next_event() for _ in range(2)],
                              [{"idle": True}, {"cards": []}])

    def test_a_service_that_never_answers_keeps_nobody_waiting(self):
        session = PrivateSession(activating=False)
        stalled = subprocess.Popen(["/usr/bin/python3", "-c", STALLED_REGISTRY], env=session.env,
                                   stdout=subprocess.PIPE, text=True)
        self.addCleanup(lambda: (stalled.terminate(), stalled.wait(), stalled.stdout.close()))
        self.assertEqual(stalled.stdout.readline().strip(), "ready")
        probe = self.start_probe(session)
        self.assertEqual([probe.next_event(timeout=10) for _ in range(3)],
                         [{"available": True}, {"started": True}, {"idle": True}])


if __name__ == "__main__":
    unittest.main()
