"""A second Fenra started in the same data folder hands over to the first and ends."""

import fenra_e2e


class SingleInstanceTest(fenra_e2e.FenraTestCase):
    def test_second_start_in_the_same_folder_ends_and_leaves_the_first_running(self):
        first = self.start()
        window = self.session.wait_window("Fenra")
        database = first.read_bytes("fenra.fdb")
        second = self.start()
        self.assertEqual(second.wait_exit(timeout=10), 0)
        self.assertTrue(first.running())
        self.assertEqual(first.read_bytes("fenra.fdb"), database)
        self.assertEqual(self.session.find_window("Fenra"), window)
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(first.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
