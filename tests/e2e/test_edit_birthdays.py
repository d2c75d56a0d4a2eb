"""F12 opens Edit Birthdays; a birthday typed there and added lands at the end of its day line,
and the main window lists it once the dialog has closed."""

import os
import shutil

import fenra_e2e

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")


class EditBirthdaysTest(fenra_e2e.FenraTestCase):
    def test_an_added_birthday_is_written_and_listed(self):
        shutil.copy(os.path.join(FIXTURES, "fenra_default.ini"),
                    os.path.join(self.folder, "fenra.ini"))
        # Tobrin of the default database has his birthday in two days.
        fenra = self.start(fixed_time="2026-11-30 12:00:00")
        window = self.session.wait_window("Fenra")
        height_before = fenra_e2e.wait_until(lambda: self.session.geometry(window)[3],
                                             what="the window's height")

        self.session.keys(window, "F12")
        dialog = self.session.wait_window("Edit Birthdays")
        # The focus starts on Close; the fields follow it in the tab order, the list between.
        self.session.keys(dialog, "Tab")
        self.session.type_text("Ann")
        self.session.keys(dialog, "Tab", "Tab")
        self.session.type_text("2")
        self.session.keys(dialog, "Tab")
        self.session.type_text("December")
        self.session.keys(dialog, "Tab")
        self.session.type_text("1990")
        self.session.keys(dialog, "alt+a")
        fenra_e2e.wait_until(
            lambda: b"December,  2:Tobrin (1975),Ann (1990)" in fenra.crlf_lines("fenra.fdb"),
            what="the new entry at the end of its day line")
        self.assertEqual(len(fenra.crlf_lines("fenra.fdb")), 382)
        self.session.keys(dialog, "Escape")
        self.session.wait_no_window("Edit Birthdays")

        # One more line in the coming list makes the window taller.
        fenra_e2e.wait_until(lambda: self.session.geometry(window)[3] > height_before,
                             what="the window to grow by the new list line")
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
