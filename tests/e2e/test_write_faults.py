"""Saving fails on a full disk or in a read-only folder: the user is told, the program still
ends, and the files it had are left whole."""

import os

import fenra_e2e

ERROR_BOX = "Fenra for Win 95/NT"


class WriteFaultsTest(fenra_e2e.FenraTestCase):
    def setUp(self):
        super().setUp()
        with open(fenra_e2e.fixture("fenra_default.ini"), "rb") as settings:
            self.settings = settings.read()
        self.write_file("fenra.ini", self.settings)
        self.database = b"".join(line + b"\r\n" for line in fenra_e2e.default_database())
        self.write_file("fenra.fdb", self.database)

    def quit_through_the_error_box(self, fenra):
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "alt+f", "x")
        box = self.session.wait_window(ERROR_BOX)
        self.assertTrue(fenra.running(), "the error is shown before the program ends")
        self.session.keys(box, "Return")
        self.assertEqual(fenra.wait_exit(), 0)

    def assert_files_whole(self):
        self.assertEqual(sorted(os.listdir(self.folder)), ["fenra.fdb", "fenra.ini"])
        with open(os.path.join(self.folder, "fenra.ini"), "rb") as settings:
            self.assertEqual(settings.read(), self.settings)
        with open(os.path.join(self.folder, "fenra.fdb"), "rb") as database:
            self.assertEqual(database.read(), self.database)

    def test_a_full_disk_while_saving_the_settings(self):
        fenra = self.start(file_size_limit=100)
        self.quit_through_the_error_box(fenra)
        self.assert_files_whole()

    def test_a_read_only_data_folder(self):
        for name in ("fenra.ini", "fenra.fdb"):
            os.chmod(os.path.join(self.folder, name), 0o644)
        os.chmod(self.folder, 0o555)
        self.addCleanup(os.chmod, self.folder, 0o755)
        fenra = self.start(as_user="nobody")
        self.quit_through_the_error_box(fenra)
        self.assert_files_whole()


if __name__ == "__main__":
    fenra_e2e.main()
