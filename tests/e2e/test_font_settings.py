"""F10 opens the Font settings; a bold 14-point moon line is saved and the window grows to it."""

import os
import subprocess
import time

import fenra_e2e

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")


def settings_without_tray():
    with open(os.path.join(FIXTURES, "fenra_default.ini"), "rb") as file:
        lines = file.read().split(b"\r\n")
    tray = lines.index(b"*traybar/hide birthdays/seconds/days*") + 1
    lines[tray] = b"0"
    return b"\r\n".join(lines)


# The colour list from the top, as RGB: ascending $00BBGGRR values.
COLOUR_ROWS = [("Black", (0, 0, 0)), ("Maroon", (128, 0, 0)), ("Red", (255, 0, 0)),
               ("Green", (0, 128, 0)), ("Olive", (128, 128, 0)), ("Lime", (0, 255, 0)),
               ("Yellow", (255, 255, 0)), ("Navy", (0, 0, 128)), ("Purple", (128, 0, 128)),
               ("Teal", (0, 128, 128)), ("Gray", (128, 128, 128)), ("Silver", (192, 192, 192)),
               ("Blue", (0, 0, 255)), ("Fuchsia", (255, 0, 255)), ("Aqua", (0, 255, 255)),
               ("White", (255, 255, 255))]
ROW_HEIGHT = 16
SWATCH_INSIDE = 14


def read_screenshot(path):
    """Width, height and a pixel reader of a screenshot."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                          check=True).stdout
    magic, width, height, _, pixels = data.split(maxsplit=4)
    assert magic == b"P6"
    width, height = int(width), int(height)

    def pixel(x, y):
        offset = 3 * (y * width + x)
        return tuple(pixels[offset:offset + 3])
    return width, height, pixel


def find_run(width, height, pixel, colour):
    """The left end of the topmost run of a swatch's inside in this colour."""
    for y in range(height):
        run = 0
        for x in range(width):
            run = run + 1 if pixel(x, y) == colour else 0
            if run == SWATCH_INSIDE:
                return x - SWATCH_INSIDE + 1, y
    return None


class FontSettingsTest(fenra_e2e.FenraTestCase):
    def settled_height(self, window):
        """The client height once two looks half a second apart agree."""
        looks = [self.session.geometry(window)[3]]

        def settled():
            time.sleep(0.5)
            looks.append(self.session.geometry(window)[3])
            return looks[-1] == looks[-2]
        fenra_e2e.wait_until(settled, what="the window size to settle")
        return looks[-1]

    def test_a_bold_14_point_moon_line_is_saved_and_the_window_grows(self):
        self.write_file("fenra.ini", settings_without_tray())
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        height = self.settled_height(window)

        self.session.keys(window, "F10")
        dialog = self.session.wait_window("Change Font")
        # The focus starts on Cancel; the tab order goes on to OK, the target list, the style
        # field and list, the size field and list, the colour box and back to Cancel.
        self.session.keys(dialog, "Tab", "Tab", "M", "Tab", "Tab", "Home", "Down", "Tab", "Tab",
                          "End", "Tab", "Tab", "Tab", "Return")
        self.session.wait_no_window("Change Font")

        lines = fenra.crlf_lines("fenra.ini")
        styles = lines.index(b"*Styles*") + 1
        sizes = lines.index(b"*Sizes*") + 1
        self.assertEqual(lines[styles:styles + 6],
                         [b"Regular", b"Regular", b"Bold", b"Regular", b"Regular", b"Regular"])
        self.assertEqual(lines[sizes:sizes + 6], [b"10", b"10", b"14", b"10", b"10", b"10"])
        # A 14-point line is at least 4 pixels higher than a 10-point one.
        self.assertGreaterEqual(self.settled_height(window), height + 4)

        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


    def test_the_colour_list_shows_sixteen_swatches_in_ascending_colour_order(self):
        self.write_file("fenra.ini", settings_without_tray())
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "F10")
        dialog = self.session.wait_window("Change Font")
        # Back from Cancel to the colour box, then drop it down.
        self.session.keys(dialog, "shift+Tab", "alt+Down")
        path = os.path.join(self.folder, "colour-list.png")
        width, height, pixel = read_screenshot(self.session.screenshot(path))
        found = find_run(width, height, pixel, COLOUR_ROWS[1][1])
        self.assertIsNotNone(found, "the maroon swatch")
        left, top = found[0], found[1] - ROW_HEIGHT
        for row, (name, colour) in enumerate(COLOUR_ROWS):
            y = top + row * ROW_HEIGHT
            inside = [pixel(left + i, y + j) for i in range(SWATCH_INSIDE) for j in range(12)]
            self.assertEqual(set(inside), {colour}, f"row {row + 1}, {name}")
            self.assertEqual(pixel(left - 1, y), (0, 0, 0), f"the outline of {name}")

        self.session.keys(dialog, "Escape", "Escape")
        self.session.wait_no_window("Change Font")
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
