"""File > Import birthdays... reads an address book chosen in the file dialog, adds its
birthdays to fenra.fdb in one rewrite, reports them in a message box, and the main window lists
the ones that are near."""

import os
import shutil

import fenra_e2e

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")


class ImportBirthdaysTest(fenra_e2e.FenraTestCase):
    def test_an_address_book_is_imported_and_listed(self):
        shutil.copy(os.path.join(FIXTURES, "fenra_default.ini"),
                    os.path.join(self.folder, "fenra.ini"))
        shutil.copy(os.path.join(FIXTURES, "vcard", "google_contacts.vcf"),
                    os.path.join(self.folder, "contacts.vcf"))
        # Maren Holt's birthday of the address book is in two days, after Sif's of tomorrow;
        # Jonas Brekke's is far off.
        lines = [b"March, 13:Sif (1999)" if line == b"March, 13:" else line
                 for line in fenra_e2e.default_database()]
        self.write_file("fenra.fdb", b"\r\n".join(lines) + b"\r\n")
        fenra = self.start(fixed_time="2026-03-12 12:00:00")
        window = self.session.wait_window("Fenra")
        height_before = fenra_e2e.wait_until(lambda: self.session.geometry(window)[3],
                                             what="the window's height")

        self.session.keys(window, "alt+f", "i")
        chooser = self.session.wait_window("Open")
        self.session.type_text(os.path.join(self.folder, "contacts.vcf"))
        self.session.keys(chooser, "Return")
        report = self.session.wait_window("Information")
        self.assertIn(b"March, 13:Sif (1999)", fenra.crlf_lines("fenra.fdb"))
        self.assertIn(b"March, 14:Maren Holt (1968)", fenra.crlf_lines("fenra.fdb"))
        self.assertIn(b"July,  9:Jonas Brekke ()", fenra.crlf_lines("fenra.fdb"))
        self.assertEqual(len(fenra.crlf_lines("fenra.fdb")), 382)
        self.assertFalse(os.path.exists(fenra.path("temp.fdb")))
        self.session.screenshot(os.path.join(self.folder, "report.png"))
        self.session.keys(report, "Return")
        self.session.wait_no_window("Information")

        # The near birthday is one more list line, so the window grows.
        fenra_e2e.wait_until(lambda: self.session.geometry(window)[3] > height_before,
                             what="the window to grow by the imported birthday")
        self.session.screenshot(os.path.join(self.folder, "listed.png"))
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
