"""On a fixed day the window shows yesterday's, today's and the coming birthdays, sized to fit,
and the tray icon is docked with its tooltip."""

import collections
import os
import shutil
import subprocess
import time

import fenra_e2e
from fenra_e2e import database_with, settings_with


def pixels(image, x, y, width, height):
    """The pixels of a region of a PNG as {(x, y): (r, g, b)}, read through ImageMagick."""
    text = subprocess.run(["convert", image, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                           "-depth", "8", "txt:-"], capture_output=True, text=True,
                          check=True).stdout
    result = {}
    for line in text.splitlines()[1:]:
        place, colour = line.split(":", 1)
        px, py = (int(v) for v in place.split(","))
        values = colour.split("(", 1)[1].split(")", 1)[0].split(",")
        result[(px, py)] = tuple(int(float(v)) for v in values[:3])
    return result


def near(colour, target, tolerance=60):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


class NearBirthdaysTest(fenra_e2e.FenraTestCase):
    def test_the_lists_show_and_fit_and_the_tray_icon_is_docked(self):
        self.write_file("fenra.fdb", database_with({
            (6, 14): "Annabel Yesterday (1990)",
            (6, 15): "Bo Today (1980),Cy ()",
            (6, 18): "Dirk Coming (1970)",
        }))
        # Countdown and age shown, tray icon on.
        self.write_file("fenra.ini", settings_with({16: b"1", 20: b"1", 28: b"1"}))
        fenra = self.start(fixed_time="2024-06-15 12:00:00")
        window = self.session.wait_window("Fenra")
        fenra_e2e.wait_until(self.session.tray_icons, what="the icon in trayer")
        time.sleep(1.0)

        shot = self.session.screenshot(os.path.join(self.folder, "near-birthdays.png"))
        if os.environ.get("FENRA_E2E_SHOTS"):
            shutil.copy(shot, os.environ["FENRA_E2E_SHOTS"])
        x, y, width, height = self.session.geometry(window)
        inside = pixels(shot, x, y, width, height)
        background = collections.Counter(inside.values()).most_common(1)[0][0]

        def rows_of(target):
            return sorted({py for (px, py), colour in inside.items() if near(colour, target, 40)
                           and not near(colour, background, 40)})

        navy, red, purple = rows_of((0, 0, 128)), rows_of((255, 0, 0)), rows_of((128, 0, 128))
        self.assertTrue(navy, "the date and moon lines are drawn in navy")
        self.assertTrue(red, "today's list is drawn in red")
        self.assertTrue(purple, "the coming list is drawn in purple")
        self.assertLess(red[-1], purple[0], "today's list lies above the coming list")

        # Below the menu bar nothing is cut at the right or the bottom: the last columns and
        # rows hold no ink.
        ink = {(px, py) for (px, py), colour in inside.items()
               if py >= navy[0] and not near(colour, background, 24)}
        edge = {(px, py) for (px, py) in ink if px >= width - 2 or py >= height - 2}
        self.assertEqual(edge, set(), "text reaches the window's edge")
        # And no large empty band below the last list.
        self.assertGreater(max(py for _, py in ink), height - 12)

        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
