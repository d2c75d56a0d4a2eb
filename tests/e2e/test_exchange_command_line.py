"""`fenra --import FILE` and `fenra --export FILE` without a display: the report on standard
output, failures on standard error, the exit statuses, and fenra.fdb whole in every case."""

import os
import shutil
import subprocess
import tempfile
import unittest

import fenra_e2e

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")
DEFAULT = b"\r\n".join(fenra_e2e.default_database()) + b"\r\n"


def with_lines(changes):
    """The default database with some day lines replaced: {old line: new line}."""
    return b"\r\n".join(changes.get(line, line) for line in fenra_e2e.default_database()) + b"\r\n"


class ExchangeCommandLineTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="fenra-exchange-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.home = tempfile.mkdtemp(prefix="fenra-home-")
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)
        # A login session's, where the window would lock the folder.
        self.runtime = tempfile.mkdtemp(prefix="fenra-runtime-")
        self.addCleanup(shutil.rmtree, self.runtime, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        with open(self.path(name), "rb") as file:
            return file.read()

    def write(self, name, data):
        with open(self.path(name), "wb") as file:
            file.write(data)

    def run_fenra(self, *arguments):
        """Runs Fenra as a terminal user would: no display, no session bus, a home of its own."""
        env = {"PATH": os.environ["PATH"], "HOME": self.home, "LC_ALL": "C",
               "DBUS_SESSION_BUS_ADDRESS": "disabled:", "XDG_RUNTIME_DIR": self.runtime}
        result = subprocess.run([fenra_e2e.binary(), *arguments], cwd=self.folder, env=env,
                                capture_output=True, timeout=60)
        self.assertEqual(os.listdir(self.home), [], "files were written in the home folder")
        return result

    def test_import_reports_on_standard_output_and_adds_in_one_rewrite(self):
        shutil.copy(os.path.join(FIXTURES, "vcard", "google_contacts.vcf"), self.path("in.vcf"))
        expected = with_lines({b"March, 14:": b"March, 14:Maren Holt (1968)",
                               b"July,  9:": b"July,  9:Jonas Brekke ()"})
        report = (b"Cards read: 3\nAdded: 2\nAlready there: 0\nWithout a birthday: 1\n"
                  b"Not storable: 0\nUnreadable cards: 0\n")
        again = report.replace(b"Added: 2\nAlready there: 0", b"Added: 0\nAlready there: 2")
        # Without fenra.fdb it is written first, as the window's start does.
        for what, output in [("into a missing database", report), ("a second time", again)]:
            with self.subTest(what):
                result = self.run_fenra("--import", "in.vcf")
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (0, output, b""))
                self.assertEqual(self.read("fenra.fdb"), expected)
                self.assertEqual(sorted(os.listdir(self.folder)), ["fenra.fdb", "in.vcf"])

    def test_a_report_to_a_full_disk_is_told_and_the_import_stands(self):
        shutil.copy(os.path.join(FIXTURES, "vcard", "evolution.vcf"), self.path("in.vcf"))
        env = {"PATH": os.environ["PATH"], "HOME": self.home, "XDG_RUNTIME_DIR": self.runtime}
        with open("/dev/full", "wb") as full:
            result = subprocess.run([fenra_e2e.binary(), "--import", "in.vcf"], cwd=self.folder,
                                    env=env, stdout=full, stderr=subprocess.PIPE, timeout=30)
        self.assertEqual((result.returncode, result.stderr),
                         (0, b"The birthdays were imported, but the report could not be "
                             b"written\n"))
        self.assertIn(b"December, 10:Ada Lovelace (1815)", self.read("fenra.fdb"))

    def test_an_unreadable_file_or_database_changes_nothing_and_gives_status_1(self):
        shutil.copy(os.path.join(FIXTURES, "vcard", "android.vcf"), self.path("in.vcf"))
        self.write("photo.vcf", b"\x89PNG\r\n\x1a\n" + bytes(range(256)) * 64)
        self.write("fenra.fdb", DEFAULT)
        cases = [
            ("no such file", ["--import", "missing.vcf"],
             b"Could not read missing.vcf: File not found\n"),
            ("a picture", ["--import", "photo.vcf"],
             b"Could not read photo.vcf: it holds no vCard (no BEGIN:VCARD line)\n"),
            ("a folder", ["--import", "."], b"Could not read .: Access denied\n"),
        ]
        for what, arguments, message in cases:
            with self.subTest(what):
                result = self.run_fenra(*arguments)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (1, b"", message))
                self.assertEqual(self.read("fenra.fdb"), DEFAULT)

    def test_export_writes_both_formats_and_an_exported_address_book_imports_as_there(self):
        self.write("fenra.fdb", with_lines({b"Februari, 29:": b"Februari, 29:Lea (1996),Ole ()"}))
        before = self.read("fenra.fdb")
        for name, first_line in [("all.ics", b"BEGIN:VCALENDAR\r\n"),
                                 ("all.VCF", b"BEGIN:VCARD\r\n")]:
            with self.subTest(name):
                result = self.run_fenra("--export", name)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout, f"Exported 3 birthdays to {name}\n".encode())
                self.assertTrue(self.read(name).startswith(first_line))
        result = self.run_fenra("--import", "all.VCF")
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"Added: 0\nAlready there: 3\n", result.stdout)
        self.assertEqual(self.read("fenra.fdb"), before)

        for what, arguments, status, message in [
                ("another extension", ["--export", "all.txt"], 1,
                 b"Could not export to all.txt: the name must end in .ics or .vcf\n"),
                ("a folder that is not there", ["--export", "no/such.vcf"], 1,
                 b"Could not export to no/such.vcf: File not found\n"),
                ("no database", ["--export", "none.ics"], 1,
                 b"Could not export to none.ics: fenra.fdb: File not found\n")]:
            with self.subTest(what):
                if what == "no database":
                    os.unlink(self.path("fenra.fdb"))
                result = self.run_fenra(*arguments)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (status, b"", message))
        self.assertEqual(sorted(os.listdir(self.folder)), ["all.VCF", "all.ics"])

    def test_the_usage_names_both_and_a_command_line_it_cannot_read_gives_status_2(self):
        usage = self.run_fenra("--help").stdout
        self.assertIn(b"\n  --import FILE  ", usage)
        self.assertIn(b"\n  --export FILE  ", usage)
        for arguments, complaint in [
                (["--import"], b"fenra: '--import' needs a value FILE\n"),
                (["--export", "a.ics", "--days", "3"], b"fenra: '--days' goes with '--list'\n"),
                (["--import", "a.vcf", "--export", "b.ics"], None)]:
            with self.subTest(arguments):
                result = self.run_fenra(*arguments)
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                if complaint is not None:
                    self.assertEqual(result.stderr, complaint + usage)
        self.assertEqual(os.listdir(self.folder), [])


class ImportBesideTheWindowTest(fenra_e2e.FenraTestCase):
    def test_import_waits_for_the_window_of_the_folder_to_end_and_export_does_not(self):
        shutil.copy(os.path.join(FIXTURES, "vcard", "evolution.vcf"),
                    os.path.join(self.folder, "in.vcf"))
        first = self.start()
        window = self.session.wait_window("Fenra")
        before = first.read_bytes("fenra.fdb")

        def run(*arguments):
            return subprocess.run([fenra_e2e.binary(), *arguments], cwd=self.folder,
                                  env=self.session.env, capture_output=True, timeout=60)

        refused = run("--import", "in.vcf")
        self.assertEqual((refused.returncode, refused.stdout, refused.stderr),
                         (1, b"", b"Fenra is running in this folder: import with its File > "
                                  b"Import birthdays..., or end it first\n"))
        self.assertEqual(first.read_bytes("fenra.fdb"), before)
        self.assertEqual(run("--export", "all.vcf").returncode, 0)
        self.assertTrue(first.running())
        self.assertEqual(self.session.find_window("Fenra"), window)

        self.session.keys(window, "alt+f", "x")
        self.assertEqual(first.wait_exit(), 0)
        imported = run("--import", "in.vcf")
        self.assertEqual((imported.returncode, imported.stderr), (0, b""))
        self.assertIn(b"December, 10:Ada Lovelace (1815)", first.crlf_lines("fenra.fdb"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
