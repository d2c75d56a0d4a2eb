"""Under a dark desktop style (adwaita-qt's Adwaita-Dark) every text line of the window reads:
the strongest pixel of each line stands at 4.5:1 or more against the background around it."""

import collections
import os
import subprocess
import tempfile
import time

import fenra_e2e
from fenra_e2e import database_with, settings_with

READABLE = 4.5


def luminance(pixel):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(c) for c in pixel)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    first, second = sorted((luminance(a), luminance(b)), reverse=True)
    return (first + 0.05) / (second + 0.05)


def pixel_rows(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                          capture_output=True).stdout
    return [[tuple(data[3 * (y * width + x):3 * (y * width + x) + 3]) for x in range(width)]
            for y in range(height)]


def text_lines(rows):
    """Runs of rows holding something besides their background, each with its background and
    the contrast of its strongest pixel."""
    lines, current = [], None
    for row in rows:
        background = collections.Counter(row).most_common(1)[0][0]
        strongest = max(contrast(pixel, background) for pixel in row)
        if strongest > 1.05:
            if current is None:
                current = {"background": background, "strongest": 0, "rows": 0}
                lines.append(current)
            current["strongest"] = max(current["strongest"], strongest)
            current["rows"] += 1
        else:
            current = None
    return lines


class DarkStyleTest(fenra_e2e.FenraTestCase):
    def test_every_line_of_the_window_reads_under_adwaita_dark(self):
        # Yesterday, today and in three days, with the window's default colours.
        self.write_file("fenra.fdb", database_with(
            {(6, 14): "Ann (1990)", (6, 15): "Bo (1980)", (6, 18): "Di (1970)"}))
        self.write_file("fenra.ini", settings_with({}))
        fenra = self.start(fixed_time="2026-06-15 12:00:00",
                           arguments=("-style", "Adwaita-Dark"))
        window = self.session.wait_window("Fenra")
        time.sleep(1.0)
        shot = os.path.join(tempfile.mkdtemp(dir=self.session.runtime), "window.png")
        self.session.run(["import", "-window", str(window), shot], check=True)
        lines = text_lines(pixel_rows(shot))
        dark = [line for line in lines if luminance(line["background"]) < 0.18]
        # The menu bar, the date and moon lines (no countdown by default), one line a list.
        self.assertGreaterEqual(len(dark), 6, f"lines on a dark background: {lines}")
        for line in dark:
            self.assertGreaterEqual(line["strongest"], READABLE, f"{line} in {shot}")
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
