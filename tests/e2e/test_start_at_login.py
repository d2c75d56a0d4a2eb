"""The View dialog's Desktop frame: "start at log-in" writes the XDG autostart entry, made from
the installed desktop entry, and removes it again; "notify of birthdays" is stored outside
fenra.ini."""

import os
import shutil
import subprocess
import tempfile

import fenra_e2e
from fenra_e2e import settings_with

INSTALLED = """[Desktop Entry]
Type=Application
Name=Fenra
GenericName=Birthday Reminder
Comment=Reminds you of the birthdays of your family and friends
TryExec=/opt/fenra/bin/fenra
Exec="/opt/fenra/bin/fenra"
Icon=fenra
Terminal=false
Categories=Utility;
"""


def key_values(text):
    return dict(line.split("=", 1) for line in text.splitlines() if "=" in line)


class StartAtLoginTest(fenra_e2e.FenraTestCase):
    def toggle(self, tabs):
        """Opens the View dialog, ticks the box `tabs` Tab presses after OK (2: notify of
        birthdays; 6: start at log-in, after the time and the days before), and presses OK."""
        self.session.keys(self.session.wait_window("Fenra"), "F11")
        view = self.session.wait_window("View")
        self.session.keys(view, *(["Tab"] * tabs), "space", "Return")
        self.session.wait_no_window("View")

    def test_ticking_writes_the_autostart_entry_and_unticking_removes_it(self):
        config = self.session.env["XDG_CONFIG_HOME"]
        entry = os.path.join(config, "autostart", "fenra.desktop")
        for installed in (True, False):
            with self.subTest(installed=installed):
                data = tempfile.mkdtemp(prefix="fenra-data-", dir=self.session.runtime)
                if installed:
                    os.makedirs(os.path.join(data, "applications"))
                    with open(os.path.join(data, "applications", "fenra.desktop"), "w",
                              encoding="utf-8") as file:
                        file.write(INSTALLED)
                self.write_file("fenra.ini", settings_with({}))
                fenra = self.start(extra_env={"XDG_DATA_HOME": data, "XDG_DATA_DIRS": data})
                self.toggle(tabs=6)
                fenra_e2e.wait_until(lambda: os.path.exists(entry), what="the autostart entry")
                if os.environ.get("FENRA_E2E_SHOTS"):
                    self.session.keys(self.session.wait_window("Fenra"), "F11")
                    self.session.screenshot(os.environ["FENRA_E2E_SHOTS"])
                    self.session.keys(self.session.wait_window("View"), "Escape")
                    self.session.wait_no_window("View")
                check = subprocess.run(["desktop-file-validate", entry], capture_output=True,
                                       text=True)
                self.assertEqual((check.returncode, check.stdout), (0, ""))
                with open(entry, encoding="utf-8") as file:
                    written = file.read()
                values = key_values(written)
                self.assertEqual(values["Exec"], f'"{fenra_e2e.binary()}"')
                self.assertEqual(values["Path"], os.path.realpath(self.folder))
                self.assertNotIn("TryExec", values)
                self.assertEqual(values["Name"], "Fenra")
                self.assertEqual("Categories" in values, installed)

                self.toggle(tabs=6)
                fenra_e2e.wait_until(lambda: not os.path.exists(entry),
                                     what="the autostart entry to go")
                self.session.keys(self.session.wait_window("Fenra"), "alt+f", "x")
                self.assertEqual(fenra.wait_exit(), 0)
                shutil.rmtree(data)

    def test_switching_notifications_off_keeps_fenra_ini_as_it_was(self):
        self.write_file("fenra.ini", settings_with({}))
        fenra = self.start()
        self.toggle(tabs=2)
        stored = os.path.join(self.session.env["XDG_CONFIG_HOME"], "fenra", "desktop.conf")
        fenra_e2e.wait_until(lambda: os.path.exists(stored), what="the desktop settings")
        with open(stored, encoding="utf-8") as file:
            self.assertIn("notifications=false", file.read().split())
        self.session.keys(self.session.wait_window("Fenra"), "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)
        self.assertEqual(len(fenra.crlf_lines("fenra.ini")), 69)


if __name__ == "__main__":
    fenra_e2e.main()
