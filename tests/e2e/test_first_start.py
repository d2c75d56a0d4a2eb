"""A first start in an empty folder writes the default database and quits from its menu."""

import fenra_e2e


class FirstStartTest(fenra_e2e.FenraTestCase):
    def test_writes_the_default_database_and_quits_from_the_file_menu(self):
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        lines = fenra.crlf_lines("fenra.fdb")
        self.assertEqual(len(lines), 382)
        self.assertEqual(lines[3], b"\f <-- Don`t remove those please")
        self.assertIn(b"December,  2:Tobrin (1975)", lines)
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
