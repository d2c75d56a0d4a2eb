"""`fenra --list` prints what the window would show, without a display and without writing a
file; the other options and a command line it cannot read."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

import fenra_e2e
from fenra_e2e import database_with, settings_with

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")
JUNE = {
    (6, 14): "Annabel Yesterday (1990)",
    (6, 15): "Bo Today (1980),Zo\u00eb ()",
    (6, 18): "Dirk Coming (1970)",
    (6, 25): "Out Of Range (1960)",
}
# Lines 16 and 20 of fenra.ini: countdown and age shown.
COUNTDOWN_AND_AGES = {16: b"1", 20: b"1"}


def fixture(name):
    with open(os.path.join(FIXTURES, name), "rb") as file:
        return file.read()


def snapshot(folder):
    """Every file of the folder with its bytes."""
    result = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as file:
            result[name] = file.read()
    return result


class ListCommandTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="fenra-list-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.home = tempfile.mkdtemp(prefix="fenra-home-")
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)

    def write(self, name, data):
        with open(os.path.join(self.folder, name), "wb") as file:
            file.write(data)

    def run_fenra(self, *arguments, day="2024-06-15 12:00:00", **environment):
        """Runs Fenra as a terminal user would, with no display, no session bus and a home of
        its own, and checks that the folder holds the same files afterwards."""
        env = {"PATH": os.environ["PATH"], "HOME": self.home, "LC_ALL": "C",
               "DBUS_SESSION_BUS_ADDRESS": "disabled:", "LD_PRELOAD": fenra_e2e.FAKETIME_LIBRARY,
               "FAKETIME": "@" + day, "FAKETIME_DONT_FAKE_MONOTONIC": "1", **environment}
        before = snapshot(self.folder)
        result = subprocess.run([fenra_e2e.binary(), *arguments], cwd=self.folder, env=env,
                                capture_output=True, timeout=30)
        self.assertEqual(snapshot(self.folder), before, "the folder changed")
        self.assertEqual(os.listdir(self.home), [], "files were written in the home folder")
        return result

    def test_prints_the_window_lines_byte_for_byte(self):
        cases = [
            # (what, database, fenra.ini or None, arguments, day, fixture)
            ("the default database without fenra.ini", b"default", None, [],
             "2000-11-30 10:00:00", "list_default_database.txt"),
            ("countdown and ages", database_with(JUNE), settings_with(COUNTDOWN_AND_AGES), [],
             "2024-06-15 12:00:00", "list_with_ages.txt"),
            ("no ages", database_with(JUNE), settings_with({}), [], "2024-06-15 12:00:00",
             "list_without_ages.txt"),
            ("two days ahead", database_with(JUNE), settings_with(COUNTDOWN_AND_AGES),
             ["--days", "2"], "2024-06-15 12:00:00", "list_two_days_ahead.txt"),
            ("nothing near", database_with(JUNE), settings_with({}), ["--days=0"],
             "2024-07-01 08:00:00", "list_nothing_near.txt"),
            ("the lines and lists switched off", database_with(JUNE),
             settings_with({17: b"0", 18: b"0", 19: b"0"}), [], "2024-06-15 12:00:00",
             "list_nothing_shown.txt"),
            ("an older fenra.ini, read but not upgraded", database_with(JUNE),
             fixture("fenra_old_layout.ini"), [], "2024-06-15 12:00:00",
             "list_old_layout.txt"),
            # What a file cut short lost keeps the first start's value: nine days ahead.
            ("a fenra.ini cut short in the font sizes", database_with(JUNE),
             b"\r\n".join(settings_with({}).split(b"\r\n")[:47]), [], "2024-06-15 12:00:00",
             "list_without_ages.txt"),
        ]
        default = b"\r\n".join(fenra_e2e.default_database()) + b"\r\n"
        for what, data, ini, arguments, day, expected in cases:
            with self.subTest(what):
                for name in os.listdir(self.folder):
                    os.unlink(os.path.join(self.folder, name))
                self.write("fenra.fdb", default if data == b"default" else data)
                if ini is not None:
                    self.write("fenra.ini", ini)
                result = self.run_fenra("--list", *arguments, day=day)
                self.assertEqual(result.stderr, b"")
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout, fixture(expected))

    def test_the_date_line_is_in_the_users_language_as_in_the_window(self):
        # Polish names need more than Windows-1252; the window shows them all the same.
        locales = tempfile.mkdtemp(prefix="fenra-locales-")
        self.addCleanup(shutil.rmtree, locales, ignore_errors=True)
        subprocess.run(["localedef", "-i", "pl_PL", "-f", "UTF-8",
                        os.path.join(locales, "pl_PL.UTF-8")], capture_output=True)
        if not os.path.isdir(os.path.join(locales, "pl_PL.UTF-8")):
            self.skipTest("localedef cannot build pl_PL (the locales package has it)")
        self.write("fenra.fdb", database_with(JUNE))
        result = self.run_fenra("--list", day="2024-06-12 12:00:00", LOCPATH=locales,
                                LC_ALL="pl_PL.UTF-8")
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertEqual(result.stdout.split(b"\n")[0],
                         "Today is \u015broda, 12 czerwca 2024".encode())

    def test_errors_give_the_program_texts_and_status_1(self):
        damaged = database_with(JUNE).replace(b"June, 16:", b"June, 1x:")
        cases = [
            # (what, files, arguments, message)
            ("no database", {}, [], b"The file fenra.fdb is missing! Please reinstall!\n"),
            ("no database but an old list", {"fenra.lst": b"x\r\n"}, [],
             b"The file fenra.fdb is missing! Please run `fenrato2` first\n"),
            ("a day that is no number", {"fenra.fdb": damaged}, [],
             b"'1x' is not a valid integer value\n"),
            ("a number line of fenra.ini that is none",
             {"fenra.fdb": database_with(JUNE), "fenra.ini": settings_with({62: b"nine"})}, [],
             b"Invalid numeric input\n"),
        ]
        for what, files, arguments, message in cases:
            with self.subTest(what):
                for name in os.listdir(self.folder):
                    os.unlink(os.path.join(self.folder, name))
                for name, data in files.items():
                    self.write(name, data)
                result = self.run_fenra("--list", *arguments)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (1, b"", message))

    def test_a_full_output_is_an_error(self):
        self.write("fenra.fdb", database_with(JUNE))
        with open("/dev/full", "wb") as full:
            result = subprocess.run([fenra_e2e.binary(), "--list"], cwd=self.folder,
                                    env={"PATH": os.environ["PATH"], "HOME": self.home},
                                    stdout=full, stderr=subprocess.PIPE, timeout=30)
        self.assertEqual((result.returncode, result.stderr), (1, b"Disk full\n"))

    def test_help_version_and_usage(self):
        help_text = self.run_fenra("--help")
        self.assertEqual((help_text.returncode, help_text.stderr), (0, b""))
        for option in (b"--list", b"--days N", b"--help", b"--version"):
            self.assertIn(b"\n  " + option + b" ", help_text.stdout)
        version = self.run_fenra("--version")
        self.assertEqual((version.returncode, version.stdout, version.stderr),
                         (0, b"Fenra 2.1 (version 2.1.0)\n", b""))
        for arguments, complaint in [
                (["--lisst"], b"fenra: unknown option '--lisst'\n"),
                (["--days", "3"], b"fenra: '--days' goes with '--list'\n"),
                (["--list", "--days"], b"fenra: '--days' needs a value N\n"),
                (["--list", "birthdays"], b"fenra: unknown option 'birthdays'\n"),
                (["--list", "--days", "tw\u00f6"],
                 "fenra: '--days' needs a whole number N from 0 up, not 'tw\u00f6'\n".encode()),
                (["--list", "--days", "-1"],
                 b"fenra: '--days' needs a whole number N from 0 up, not '-1'\n"),
                (["--list", "--days=99999999999"],
                 b"fenra: '--days' needs a whole number N from 0 up, not '99999999999'\n")]:
            with self.subTest(arguments):
                result = self.run_fenra(*arguments)
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                self.assertEqual(result.stderr, complaint + help_text.stdout)


class ListBesideTheWindowTest(fenra_e2e.FenraTestCase):
    def test_lists_while_fenra_runs_in_the_folder_and_leaves_its_window_alone(self):
        self.write_file("fenra.fdb", database_with(JUNE))
        self.write_file("fenra.ini", settings_with({}))
        first = self.start(fixed_time="2024-06-15 12:00:00")
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "ctrl+t")
        self.session.wait_no_window("Fenra")
        env = dict(self.session.env, LC_ALL="C", LD_PRELOAD=fenra_e2e.FAKETIME_LIBRARY,
                   FAKETIME="@2024-06-15 12:00:00", FAKETIME_DONT_FAKE_MONOTONIC="1")
        result = subprocess.run([fenra_e2e.binary(), "--list"], cwd=self.folder, env=env,
                                capture_output=True, timeout=30)
        self.assertEqual((result.returncode, result.stdout),
                         (0, fixture("list_without_ages.txt")))
        time.sleep(1.0)
        self.assertIsNone(self.session.find_window("Fenra"), "the window came back")
        self.assertTrue(first.running())


if __name__ == "__main__":
    fenra_e2e.main()
