"""F11 opens the View settings; unticking Moon and pressing OK removes the moon line from the
window and stores the flag in fenra.ini."""

import os
import subprocess
import time

import fenra_e2e

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")
SHOW_MOON_LINE = 18
COUNTER_DATE_ON_LINE = 24
NAVY = (0, 0, 128)
LINE_HEIGHT = 16


def default_settings():
    with open(os.path.join(FIXTURES, "fenra_default.ini"), "rb") as file:
        return file.read()


def navy_height(session, window, folder, name):
    """From the first to the last row of navy ink in the window: the date and moon lines."""
    shot = session.screenshot(os.path.join(folder, name))
    x, y, width, height = session.geometry(window)
    text = subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                           "-depth", "8", "txt:-"], capture_output=True, text=True,
                          check=True).stdout
    rows = set()
    for line in text.splitlines()[1:]:
        place, colour = line.split(":", 1)
        values = colour.split("(", 1)[1].split(")", 1)[0].split(",")
        if all(abs(int(float(v)) - n) <= 40 for v, n in zip(values[:3], NAVY)):
            rows.add(int(place.split(",")[1]))
    return max(rows) - min(rows) + 1 if rows else 0


class ViewSettingsTest(fenra_e2e.FenraTestCase):
    def test_unticking_moon_hides_the_moon_line_and_saves_the_flag(self):
        self.write_file("fenra.ini", default_settings())
        fenra = self.start(fixed_time="2024-06-15 12:00:00")
        window = self.session.wait_window("Fenra")
        time.sleep(1.0)
        self.assertGreater(navy_height(self.session, window, self.folder, "before.png"),
                           LINE_HEIGHT, "the date and moon lines")

        self.session.keys(window, "F11")
        view = self.session.wait_window("View")
        # The focus starts on OK; backwards through the sound, days and tray controls to Moon.
        self.session.keys(view, *(["shift+Tab"] * 12), "space", "Return")
        self.session.wait_no_window("View")

        fenra_e2e.wait_until(
            lambda: 0 < navy_height(self.session, window, self.folder, "after.png") <= LINE_HEIGHT,
            what="only the date line in navy")
        lines = fenra.crlf_lines("fenra.ini")
        self.assertEqual(len(lines), 69)
        self.assertEqual(lines[SHOW_MOON_LINE - 1], b"0")
        # Opening on the year 2000 turns its flag on; the window's place and size may move.
        self.assertEqual(lines[COUNTER_DATE_ON_LINE - 1], b"Turn on counterdate: yes")
        expected = default_settings()[:-2].split(b"\r\n")
        for number, (written, default) in enumerate(zip(lines, expected), start=1):
            if number not in (SHOW_MOON_LINE, COUNTER_DATE_ON_LINE, 7, 8, 9, 10):
                self.assertEqual(written, default, f"line {number}")

        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)
        self.assertEqual(fenra.crlf_lines("fenra.ini")[SHOW_MOON_LINE - 1], b"0")


if __name__ == "__main__":
    fenra_e2e.main()
