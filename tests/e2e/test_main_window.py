"""What a user sees of the main window under openbox: the place it keeps in fenra.ini, an Esc
that only closes a menu, and a window that never vanishes when everything in it is off."""

import time

import fenra_e2e
from fenra_e2e import database_with, settings_with


class MainWindowTest(fenra_e2e.FenraTestCase):
    def place_lines(self, fenra):
        return fenra.crlf_lines("fenra.ini")[6:10]

    def quit(self, fenra, window):
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)

    def test_a_start_and_a_close_without_changes_write_the_place_back_unchanged(self):
        fenra = self.start()
        self.quit(fenra, self.session.wait_window("Fenra"))
        stored = self.place_lines(fenra)
        for _ in range(2):
            fenra = self.start()
            self.quit(fenra, self.session.wait_window("Fenra"))
            self.assertEqual(self.place_lines(fenra), stored)

    def test_a_window_never_shown_keeps_the_stored_place(self):
        place = {7: b"300", 8: b"200", 9: b"290", 10: b"120"}
        # Tray icon on, birthdays hidden at start-up, no seconds: straight to the tray.
        self.write_file("fenra.ini", settings_with({**place, 28: b"1", 29: b"1", 30: b"0"}))
        fenra = self.start()
        self.quit_from_tray_menu(fenra)
        self.assertEqual(self.place_lines(fenra), list(place.values()))

    def test_a_start_after_an_error_stores_the_place_of_a_start_without_it(self):
        # A size line without a number keeps its default; the window is laid out as without it.
        place = {7: b"300", 8: b"200", 9: b"290", 10: b"120"}
        stored = []
        for damage in ({}, {46: b"ten"}, {46: b"ten"}):
            self.write_file("fenra.ini", settings_with({**place, **damage}))
            fenra = self.start()
            if damage:
                box = self.session.wait_window("Fenra for Win 95/NT")
                self.session.keys(box, "Return")
            self.quit(fenra, self.session.wait_window("Fenra"))
            stored.append(self.place_lines(fenra))
        self.assertEqual(stored[0][:2], [b"300", b"200"])
        self.assertEqual(stored[1:], [stored[0]] * 2)

    def test_the_esc_that_closes_a_menu_leaves_the_window_shown(self):
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        # The menu bar's Options menu: one Esc closes it, the next leaves the menu bar.
        self.session.keys(window, "alt+o", "Escape", "Escape")
        time.sleep(0.5)
        self.assertIsNotNone(self.session.find_window("Fenra"), "after the menu bar")
        x, y, width, height = self.session.geometry(window)
        self.session.click_at(x + width // 2, y + height - 10, button=3)
        time.sleep(0.5)
        self.session.run(["xdotool", "key", "Escape"], check=True)
        time.sleep(0.5)
        self.assertIsNotNone(self.session.find_window("Fenra"), "after the context menu")
        self.session.run(["xdotool", "key", "Escape"], check=True)
        self.session.wait_no_window("Fenra")
        self.quit_from_tray_menu(fenra)

    def test_the_window_has_the_keyboard_focus_after_a_start_and_back_from_the_tray(self):
        self.write_file("fenra.ini", settings_with({}))
        fenra = self.start()
        for _ in range(2):
            window = self.session.wait_window("Fenra")
            fenra_e2e.wait_until(
                lambda: self.session.run(["xdotool", "getactivewindow"]).strip() == str(window),
                what="the window to be active")
            # No click and no activation by the test: the key goes where the focus is.
            self.session.run(["xdotool", "key", "Escape"], check=True)
            self.session.wait_no_window("Fenra")
            x, y = fenra_e2e.icon_centre(self.session)
            self.session.run(["xdotool", "mousemove", "0", "0"], check=True)
            self.session.click_at(x, y, repeat=2)
        self.quit(fenra, self.session.wait_window("Fenra"))

    def test_the_focus_comes_back_to_the_window_a_dialog_closed_over(self):
        self.write_file("fenra.ini", settings_with({}))
        fenra = self.start()
        window = self.session.wait_window("Fenra")

        def wait_active():
            fenra_e2e.wait_until(
                lambda: self.session.run(["xdotool", "getactivewindow"]).strip() == str(window),
                what="the window to be active")

        for key, dialog in (("F11", "View"), ("F12", "Edit Birthdays"), ("F3", "Search")):
            wait_active()
            self.session.run(["xdotool", "key", key], check=True)
            self.session.wait_window(dialog)
            self.session.run(["xdotool", "key", "Escape"], check=True)
            self.session.wait_no_window(dialog)
        wait_active()
        time.sleep(0.5)  # Qt takes the focus a moment after the window manager hands it over.
        # No click and no activation by the test: the key goes where the focus is.
        self.session.run(["xdotool", "key", "Escape"], check=True)
        self.session.wait_no_window("Fenra")
        self.quit_from_tray_menu(fenra)

    def test_a_session_managers_restart_opens_the_window(self):
        # Session managers restart a program with the toolkit's own options.
        self.write_file("fenra.ini", settings_with({}))
        fenra = self.start(arguments=["-session", "10d0c0ffee0000000000000000000000_1_0",
                                      "-name", "fenra"])
        self.quit(fenra, self.session.wait_window("Fenra"))

    def test_a_long_list_ends_above_the_bottom_of_the_work_area(self):
        self.write_file("fenra.fdb", database_with(
            {(12, day): ",".join(f"Person {day}-{n} (1980)" for n in range(3))
             for day in range(3, 31)}))
        self.write_file("fenra.ini", settings_with({62: b"30"}))
        fenra = self.start(fixed_time="2026-12-02 12:00:00")
        window = self.session.wait_window("Fenra")
        time.sleep(0.5)
        area = self.session.run(["xprop", "-root", "_NET_WORKAREA"]).split("=")[1]
        _, area_top, _, area_height = (int(v) for v in area.split(",")[:4])
        _, y, _, height = self.session.geometry(window)
        extents = self.session.property(window, "_NET_FRAME_EXTENTS").split("=")[1]
        bottom_frame = int(extents.split(",")[3])
        self.assertLessEqual(y + height + bottom_frame, area_top + area_height)
        self.assertGreater(height, 500, "the list still takes the room there is")
        self.quit(fenra, window)

    def test_a_minimised_dialog_comes_back_with_the_window(self):
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        for key, title in (("F12", "Edit Birthdays"), ("F3", "Search")):
            self.session.keys(window, key)
            dialog = self.session.wait_window(title)
            self.session.run(["xdotool", "windowminimize", str(dialog)], check=True)
            time.sleep(1)
            self.session.wait_window(title, timeout=5)
            self.session.wait_window("Fenra", timeout=5)
            self.session.keys(dialog, "Escape")
            self.session.wait_no_window(title)
        self.quit(fenra, window)

    def test_a_window_with_nothing_shown_stays_and_comes_back_from_the_tray(self):
        # Countdown, date, moon and birthdays off.
        self.write_file("fenra.ini", settings_with({16: b"0", 17: b"0", 18: b"0", 19: b"0"}))
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "Tab")
        time.sleep(0.5)
        self.assertEqual(fenra.crlf_lines("fenra.ini")[12], b"0", "the menu is off")
        self.assertIsNotNone(self.session.find_window("Fenra"))
        self.assertGreater(self.session.geometry(window)[2], 50)
        self.session.keys(window, "ctrl+t")
        self.session.wait_no_window("Fenra")
        x, y = fenra_e2e.icon_centre(self.session)
        self.session.click_at(x, y, repeat=2)
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "Tab")
        self.quit(fenra, window)


if __name__ == "__main__":
    fenra_e2e.main()
