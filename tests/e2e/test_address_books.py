"""Address books as a live, read-only source: a vdir of two collections and a single vCard
file show beside fenra.fdb in the window's lists (read over the accessibility bus) and in
`fenra --list`; cards that khard adds and removes while Fenra runs show within seconds; a
damaged card costs only itself and one line on standard error; a person in both sources shows
once."""

import os
import subprocess
import time

import fenra_e2e
from fenra_e2e import database_with, settings_with
from accessible_lists import AccessibilityBus
from session_bus import SessionBus

TODAY = "2024-06-15 12:00:00"


def card(name, bday, version="3.0", extra=""):
    uid = "".join(c for c in name if c.isascii() and c.isalnum()) or "card"
    return (f"BEGIN:VCARD\r\nVERSION:{version}\r\nUID:{uid}\r\nFN:{name}\r\n{extra}"
            f"BDAY{bday}\r\nEND:VCARD\r\n").encode("utf-8")


def card_files(top):
    """Every file below `top` with its inode, modification time and bytes."""
    found = {}
    for folder, _, files in os.walk(top):
        for name in files:
            path = os.path.join(folder, name)
            status = os.lstat(path)
            with open(path, "rb") as file:
                found[path] = (status.st_ino, status.st_mtime_ns, file.read())
    return found


class AddressBooksTest(fenra_e2e.FenraTestCase):
    tray = False

    @classmethod
    def setUpClass(cls):
        cls.bus = SessionBus().__enter__()
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = cls.bus.address
        cls.accessibility = AccessibilityBus()

    @classmethod
    def tearDownClass(cls):
        cls.accessibility.close()
        cls.bus.__exit__(None, None, None)

    def write_books(self):
        self.books = os.path.join(self.folder, "books")
        vdir = os.path.join(self.books, "contacts")
        for collection in ("friends", "work"):
            os.makedirs(os.path.join(vdir, collection))
        self.put(os.path.join(vdir, "friends", "lucja.vcf"), card("\u0141ucja Nowak", ":1990-06-15"))
        self.put(os.path.join(vdir, "friends", "bo.vcf"), card("Bo Today", ":19800615"))
        self.put(os.path.join(vdir, "work", "kim.vcf"),
                 card("Kim", ":1970-06-17", extra="EMAIL:kim@example.org\r\n")
                 + b"BEGIN:VCARD\r\nVERSION:2.1\r\nN:Ch\xc3\xa9;Ren\xc3\xa9\r\nBDAY:--0616\r\n"
                   b"END:VCARD\r\n")
        self.put(os.path.join(vdir, "work", "broken.vcf"),
                 card("Broken", ":not a date") + card("Vera", ":1999-06-16", version="4.0"))
        single = os.path.join(self.books, "extra.vcf")
        self.put(single, card("Omar", ";X-APPLE-OMIT-YEAR=1604:1604-06-16"))
        self.vdir = vdir
        config = os.path.join(self.session.runtime, "config", "fenra")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "desktop.conf"), "w") as file:
            file.write(f"[addressBooks]\n1\\path={vdir}\n2\\path={single}\nsize=2\n")
        self.config_home = os.path.join(self.session.runtime, "config")

    def put(self, path, data):
        """As sync tools write a card: a hidden file renamed into place."""
        hidden = os.path.join(os.path.dirname(path), ".incoming")
        with open(hidden, "wb") as file:
            file.write(data)
        os.rename(hidden, path)

    def khard(self, *arguments):
        """The real khard, keeping the "friends" collection of the vdir."""
        config = os.path.join(self.folder, "khard-config")
        os.makedirs(os.path.join(config, "khard"), exist_ok=True)
        with open(os.path.join(config, "khard", "khard.conf"), "w") as file:
            file.write("[addressbooks]\n[[friends]]\npath = "
                       + os.path.join(self.vdir, "friends")
                       + "\n[general]\neditor = /bin/true\nmerge_editor = /bin/true\n")
        subprocess.run(["khard", *arguments], env=dict(os.environ, XDG_CONFIG_HOME=config),
                       check=True, capture_output=True, timeout=60)

    def wait_lists(self, fenra, predicate, what, timeout=5.0):
        return self.accessibility.wait_lists(fenra, predicate, what, timeout)

    def test_books_show_live_beside_the_database_and_in_the_list_command(self):
        self.write_file("fenra.fdb", database_with({(6, 15): "Bo Today (1980)"}))
        self.write_file("fenra.ini", settings_with({20: b"1"}))
        self.write_books()
        before = card_files(self.books)

        listed = subprocess.run(
            [fenra_e2e.binary(), "--list", "--days", "3"], cwd=self.folder,
            env={"PATH": os.environ["PATH"], "HOME": self.folder, "LC_ALL": "C.UTF-8",
                 "XDG_CONFIG_HOME": self.config_home,
                 "LD_PRELOAD": fenra_e2e.FAKETIME_LIBRARY, "FAKETIME": "@" + TODAY,
                 "FAKETIME_DONT_FAKE_MONOTONIC": "1"},
            capture_output=True, timeout=30)
        out = listed.stdout.decode("utf-8")
        self.assertEqual(listed.returncode, 0, listed.stderr)
        self.assertIn("June 15  Bo Today     44 years old", out)
        self.assertIn("June 15  \u0141ucja Nowak  34 years old", out)
        for name in ("Ren\u00e9 Ch\u00e9", "Omar", "Vera", "Kim"):
            self.assertIn(name, out)
        self.assertEqual(out.count("Bo Today"), 1, out)
        self.assertNotIn("Broken", out)
        usage = subprocess.run([fenra_e2e.binary(), "--help"], capture_output=True, timeout=30)
        self.assertIn(b"address books chosen in the View settings are shown beside fenra.fdb and only"
                      b" read;\n--import and --export work on fenra.fdb alone.", usage.stdout)
        errors = listed.stderr.decode("utf-8").splitlines()
        self.assertEqual(len(errors), 1, errors)
        self.assertIn(f"Address book {self.vdir}: 1 damaged cards skipped", errors[0])

        fenra = self.start(fixed_time=TODAY, extra_env={
            "DBUS_SESSION_BUS_ADDRESS": self.bus.address,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        window = self.session.wait_window("Fenra")
        lists = self.wait_lists(
            fenra, lambda found: any("\u0141ucja" in line
                                     for line in found.get("Birthdays today", [])) and found,
            "the address books' birthdays in the window")
        today = lists["Birthdays today"]
        self.assertEqual([line.split("  ")[1].strip() for line in today],
                         ["Bo Today", "\u0141ucja Nowak"], today)
        coming = " | ".join(lists["Coming birthdays"])
        for name in ("Ren\u00e9 Ch\u00e9", "Omar", "Vera", "Kim"):
            self.assertIn(name, coming)

        template = os.path.join(self.folder, "nadia.yaml")
        with open(template, "w") as file:
            file.write("First name : Nadia\nLast name : Neu\nBirthday : 2000-06-16\n")
        self.khard("new", "-a", "friends", "-i", template)
        self.wait_lists(fenra, lambda found: any(
            "Nadia Neu" in line for line in found.get("Coming birthdays", [])),
            "a card added while running")
        self.khard("remove", "--force", "-a", "friends", "Nowak")
        self.wait_lists(fenra, lambda found: "Birthdays today" in found and not any(
            "\u0141ucja" in line for line in found["Birthdays today"]),
            "a card removed while running")
        self.khard("remove", "--force", "-a", "friends", "Nadia")
        del before[os.path.join(self.vdir, "friends", "lucja.vcf")]
        self.assertEqual(card_files(self.books), before, "Fenra changed an address book")

        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)
        with open(fenra.log.name, encoding="utf-8") as log:
            damaged = [line for line in log if "damaged cards" in line]
        self.assertGreaterEqual(len(damaged), 1)
        self.assertTrue(all(self.vdir in line for line in damaged), damaged)
        self.assertTrue(b"Nadia" not in fenra.read_bytes("fenra.fdb")
                        and b"Nowak" not in fenra.read_bytes("fenra.fdb"))


if __name__ == "__main__":
    fenra_e2e.main()
