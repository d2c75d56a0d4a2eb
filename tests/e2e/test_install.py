"""cmake --install into a staging prefix: the desktop entry, the icon, the help page and the
launcher, which starts Fenra in a fresh data folder of its own and hands it its options."""

import os
import shutil
import struct
import subprocess
import tempfile

import fenra_e2e

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


class InstallTest(fenra_e2e.FenraTestCase):
    def setUp(self):
        super().setUp()
        self.stage = tempfile.mkdtemp(prefix="fenra-stage-")
        self.home = tempfile.mkdtemp(prefix="fenra-home-")
        self.addCleanup(shutil.rmtree, self.stage, True)
        self.addCleanup(shutil.rmtree, self.home, True)
        build = os.path.dirname(fenra_e2e.binary())
        subprocess.run(["cmake", "--install", build, "--prefix", self.stage], check=True,
                       stdout=subprocess.DEVNULL)

    def staged(self, *parts):
        return os.path.join(self.stage, *parts)

    def test_the_staged_tree_holds_a_valid_desktop_entry_the_icon_and_the_help_page(self):
        entry = self.staged("share", "applications", "fenra.desktop")
        result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))
        with open(entry) as file:
            lines = file.read().splitlines()
        self.assertIn(f'Exec="{self.staged("bin", "fenra")}"', lines)
        self.assertIn("Icon=fenra", lines)
        for size in (32, 64, 128):
            with open(self.staged("share", "icons", "hicolor", f"{size}x{size}", "apps",
                                  "fenra.png"), "rb") as file:
                header = file.read(24)
            self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(struct.unpack(">II", header[16:24]), (size, size))
        with open(self.staged("share", "fenra", "fenra.htm"), "rb") as staged, \
                open(os.path.join(SOURCE, "resources", "fenra.htm"), "rb") as source:
            self.assertEqual(staged.read(), source.read())
        self.assertTrue(os.access(self.staged("bin", "fenra"), os.X_OK))

    def test_the_launcher_starts_fenra_in_a_fresh_data_folder(self):
        env = dict(self.session.env, HOME=self.home)
        env.pop("XDG_DATA_HOME", None)
        data = os.path.join(self.home, ".local", "share", "fenra")
        launcher = subprocess.Popen([self.staged("bin", "fenra")], cwd=self.home, env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.session.processes.append(launcher)
        for title in fenra_e2e.FIRST_START_WINDOWS:
            window = self.session.wait_window(title)
            self.session.keys(window, "Return")
            self.session.wait_no_window(title)
        window = self.session.wait_window("Fenra")
        self.assertTrue(os.path.exists(os.path.join(data, "fenra.ini")))
        with open(os.path.join(data, "fenra.htm"), "rb") as placed, \
                open(self.staged("share", "fenra", "fenra.htm"), "rb") as staged:
            self.assertEqual(placed.read(), staged.read())
        with open(os.path.join(data, "fenra.fdb"), "rb") as database:
            self.assertEqual(database.read().count(b"\r\n"), 382)
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(launcher.wait(timeout=15), 0)

    def run_launcher(self, *arguments, cwd):
        """The staged launcher as a terminal user runs it, with no display, on a fixed day."""
        env = {"PATH": os.environ["PATH"], "HOME": self.home, "LC_ALL": "C",
               "DBUS_SESSION_BUS_ADDRESS": "disabled:", "LD_PRELOAD": fenra_e2e.FAKETIME_LIBRARY,
               "FAKETIME": "@2000-11-30 10:00:00", "FAKETIME_DONT_FAKE_MONOTONIC": "1"}
        return subprocess.run([self.staged("bin", "fenra"), *arguments], cwd=cwd, env=env,
                              capture_output=True, timeout=30)

    def data_folder_with_the_default_database(self):
        data = os.path.join(self.home, ".local", "share", "fenra")
        os.makedirs(data)
        with open(os.path.join(data, "fenra.fdb"), "wb") as database:
            database.write(b"\r\n".join(fenra_e2e.default_database()) + b"\r\n")
        return data

    def test_the_launcher_hands_its_options_to_fenra_in_the_data_folder(self):
        data = self.data_folder_with_the_default_database()
        result = self.run_launcher("--list", cwd=self.stage)
        with open(fenra_e2e.fixture("list_default_database.txt"), "rb") as expected:
            self.assertEqual((result.returncode, result.stdout, result.stderr),
                             (0, expected.read(), b""))
        self.assertEqual(os.listdir(data), ["fenra.fdb"], "a command writes no help page")

    def test_a_file_named_to_the_launcher_is_one_of_the_callers_folder(self):
        data = self.data_folder_with_the_default_database()
        caller = tempfile.mkdtemp(prefix="fenra-caller-")
        self.addCleanup(shutil.rmtree, caller, True)
        for arguments, name in ((["--export", "birthdays.vcf"], "birthdays.vcf"),
                                (["--export=birthdays.ics"], "birthdays.ics")):
            with self.subTest(arguments):
                result = self.run_launcher(*arguments, cwd=caller)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertTrue(os.path.exists(os.path.join(caller, name)))
                self.assertNotIn(name, os.listdir(data))

    def test_the_files_of_import_and_export_are_named_from_the_callers_folder(self):
        runtime = tempfile.mkdtemp(prefix="fenra-runtime-")
        self.addCleanup(shutil.rmtree, runtime, True)
        env = {"PATH": os.environ["PATH"], "HOME": self.home, "LC_ALL": "C",
               "XDG_RUNTIME_DIR": runtime}
        # Trailing newlines are part of a name, in the caller's folder as in the file's.
        for folder, contacts in (("Downloads", "contacts.vcf"), ("end\n\n", "contacts\n")):
            with self.subTest(folder=folder, contacts=contacts):
                caller = os.path.join(self.home, folder)
                os.makedirs(caller)
                shutil.copy(os.path.join(SOURCE, "tests", "fixtures", "vcard", "evolution.vcf"),
                            os.path.join(caller, contacts))
                for arguments in ([f"--import={contacts}"], ["--export", "birthdays.vcf"]):
                    result = subprocess.run([self.staged("bin", "fenra"), *arguments],
                                            cwd=caller, env=env, capture_output=True, timeout=30)
                    self.assertEqual((result.returncode, result.stderr), (0, b""), arguments)
                with open(os.path.join(caller, "birthdays.vcf"), "rb") as exported:
                    self.assertIn(b"FN:Ada Lovelace\r\nBDAY:1815-12-10\r\n", exported.read())
                self.assertEqual(sorted(os.listdir(caller)), sorted(["birthdays.vcf", contacts]))


if __name__ == "__main__":
    fenra_e2e.main()
