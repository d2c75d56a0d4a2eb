"""The tray menu drawn by the real XFCE panel (its status tray, with libdbusmenu-gtk3) on a
headless session: what the user picks there reaches Fenra."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

import fenra_e2e
from session_bus import SessionBus

XFCONFD = "/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd"
PANEL_HEIGHT = 26
NO_BIRTHDAY = "2026-06-15 12:00:00"


@unittest.skipUnless(shutil.which("xfce4-panel") and os.path.exists(XFCONFD),
                     "xfce4-panel is not installed (scripts/bootstrap test)")
class XfcePanelTest(fenra_e2e.FenraTestCase):
    tray = False

    def setUp(self):
        super().setUp()
        bus = SessionBus().__enter__()
        self.addCleanup(bus.__exit__, None, None, None)
        home = os.path.join(self.session.runtime, "xfce")
        channels = os.path.join(home, "xfce4", "xfconf", "xfce-perchannel-xml")
        os.makedirs(channels)
        # The default panel at once, without the question of a first start.
        shutil.copy("/etc/xdg/xfce4/panel/default.xml", os.path.join(channels, "xfce4-panel.xml"))
        env = bus.environment(dict(self.session.env, XDG_CONFIG_HOME=home))
        self.session._spawn([XFCONFD], env=env)
        self.session._spawn(["xfce4-panel"], env=env)
        self.env = bus.environment({"SDL_AUDIODRIVER": "dummy"})

    def flag_in_panel(self):
        """The middle of the red flag in the panel's top row, once the status tray shows it."""
        out = self.session.run(["import", "-window", "root", "-crop",
                                f"1280x{PANEL_HEIGHT}+0+0", "txt:-"])
        red = []
        for line in out.splitlines()[1:]:
            place, _, colour = line.partition(": (")
            values = colour.split(")")[0].split(",")
            if len(values) < 3:
                continue
            r, g, b = (float(value) for value in values[:3])
            if r > 150 and g < 80 and b < 80:
                x, y = (int(number) for number in place.split(","))
                red.append((x, y))
        if not red:
            return None
        return (sum(x for x, _ in red) // len(red), sum(y for _, y in red) // len(red))

    def pick(self, downs):
        """Opens the panel's menu of the icon and picks the item `downs` steps from its top."""
        x, y = fenra_e2e.wait_until(self.flag_in_panel, what="the flag in the XFCE panel")
        self.session.click_at(x, y, button=3)
        time.sleep(1)
        for _ in range(downs):
            self.session.run(["xdotool", "key", "Down"], check=True)
            time.sleep(0.1)
        self.session.run(["xdotool", "key", "Return"], check=True)

    def test_view_birthdays_and_quit_picked_in_the_panels_menu_do_their_job(self):
        fenra = self.start(fixed_time=NO_BIRTHDAY, extra_env=self.env)
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "ctrl+t")
        self.session.wait_no_window("Fenra")
        # About Fenra 2.0, View birthdays, ...; a disabled item is passed over.
        self.pick(2)
        self.session.wait_window("Fenra")
        # From the bottom: Quit is the last item.
        x, y = fenra_e2e.wait_until(self.flag_in_panel, what="the flag in the XFCE panel")
        self.session.click_at(x, y, button=3)
        time.sleep(1)
        self.session.run(["xdotool", "key", "Up"], check=True)
        self.session.run(["xdotool", "key", "Return"], check=True)
        self.assertEqual(fenra.wait_exit(), 0)


if __name__ == "__main__":
    fenra_e2e.main()
