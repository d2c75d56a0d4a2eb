"""fenra.ini: written with the defaults at a first start, read at the next, rewritten on quitting."""

import os
import signal
import time

import fenra_e2e

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")


def default_settings():
    with open(os.path.join(FIXTURES, "fenra_default.ini"), "rb") as file:
        return file.read()


def with_lines(data, changes):
    """The CR LF text with the numbered lines (1-based) replaced."""
    lines = data[:-2].split(b"\r\n")
    for number, text in changes.items():
        lines[number - 1] = text
    return b"\r\n".join(lines) + b"\r\n"


class SettingsFileTest(fenra_e2e.FenraTestCase):
    def frame_place(self, window):
        """The window's outer left, top, width and height, frame included."""
        x, y, width, height = self.session.geometry(window)
        extents = self.session.property(window, "_NET_FRAME_EXTENTS").split("=")[1]
        left, right, top, bottom = (int(value) for value in extents.split(","))
        return [x - left, y - top, width + left + right, height + top + bottom]

    def quit(self, fenra, window):
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)

    def test_a_first_start_writes_the_defaults_and_quitting_writes_the_window_place(self):
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        written = fenra.read_bytes("fenra.ini")
        self.assertEqual(written, default_settings())
        self.assertEqual(len(fenra.crlf_lines("fenra.ini")), 69)
        self.assertEqual(self.frame_place(window)[:2], [284, 247])

        self.session.run(["xdotool", "windowmove", "--sync", str(window), "300", "200"], check=True)
        fenra_e2e.wait_until(lambda: self.frame_place(window)[:2] == [300, 200],
                             what="the window to move")
        place = self.frame_place(window)
        self.quit(fenra, window)
        lines = fenra.crlf_lines("fenra.ini")
        self.assertEqual(len(lines), 69)
        self.assertEqual([int(value) for value in lines[6:10]], place)
        self.assertEqual(with_lines(fenra.read_bytes("fenra.ini"),
                                    {7: b"284", 8: b"247", 9: b"463", 10: b"165"}),
                         default_settings(), "only the window's place and size changed")
        self.assertFalse(os.path.exists(fenra.path("fenra.new")))

    def test_a_stored_place_is_where_the_window_opens_and_stays(self):
        self.write_file("fenra.ini", with_lines(default_settings(), {7: b"200", 8: b"150"}))
        fenra = self.start()
        window = self.session.wait_window("Fenra")
        fenra_e2e.wait_until(lambda: self.frame_place(window)[:2] == [200, 150],
                             what="the window at its stored place")
        self.quit(fenra, window)
        self.assertEqual(fenra.crlf_lines("fenra.ini")[6:8], [b"200", b"150"])

    def test_hiding_at_once_shows_only_the_tray_icon(self):
        self.write_file("fenra.ini", with_lines(default_settings(), {29: b"1", 30: b"0"}))
        fenra = self.start()
        fenra_e2e.wait_until(lambda: self.session.tray_icons(), what="the tray icon")
        deadline = time.monotonic() + 2.0
        while time.monotonic() < deadline:
            self.assertIsNone(self.session.find_window("Fenra"), "the window was shown")
            time.sleep(0.1)
        self.assertTrue(fenra.running())

    def test_hiding_after_seconds_shows_the_window_and_then_sends_it_to_the_tray(self):
        self.write_file("fenra.ini", with_lines(default_settings(), {29: b"1", 30: b"2"}))
        fenra = self.start()
        self.session.wait_window("Fenra")
        shown = time.monotonic()
        self.session.wait_no_window("Fenra", timeout=10.0)
        self.assertGreater(time.monotonic() - shown, 1.0, "it went to the tray too early")
        fenra_e2e.wait_until(lambda: self.session.tray_icons(), what="the tray icon")
        self.assertTrue(fenra.running())

    def test_ending_the_session_saves_as_closing_does(self):
        # SIGTERMs that keep coming during the save change nothing: the file is whole.
        for x, y, repeated in [(300, 200, False), (320, 240, True)]:
            fenra = self.start()
            window = self.session.wait_window("Fenra")
            self.session.run(["xdotool", "windowmove", "--sync", str(window), str(x), str(y)],
                             check=True)
            fenra_e2e.wait_until(lambda: self.frame_place(window)[:2] == [x, y],
                                 what="the window to move")
            fenra.process.send_signal(signal.SIGTERM)
            while repeated and fenra.process.poll() is None:
                fenra.process.send_signal(signal.SIGTERM)
                time.sleep(0.001)
            self.assertEqual(fenra.wait_exit(), 0)
            lines = fenra.crlf_lines("fenra.ini")
            self.assertEqual(len(lines), 69)
            self.assertEqual(lines[6:8], [str(x).encode(), str(y).encode()])
            self.assertFalse(os.path.exists(fenra.path("fenra.new")))
    def test_ending_the_session_while_a_start_up_dialog_is_open_saves_and_ends(self):
        os.mkfifo(os.path.join(self.folder, "pipe.wav"))
        damaged = with_lines(default_settings(), {13: b"x", 62: b"23"})
        sound_error = with_lines(default_settings(), {68: b"yes", 69: b"pipe.wav"})
        cases = [
            # (what, fenra.ini, the dialog, fenra.ini after)
            ("the first start's About box", None, "About Fenra for Win 95/NT",
             default_settings()),
            ("a damaged fenra.ini's error", damaged, "Fenra for Win 95/NT",
             with_lines(damaged, {13: b"1"})),
            ("a sound's error", sound_error, "Fenra for Win 95/NT", sound_error),
        ]
        for what, settings, dialog, saved in cases:
            with self.subTest(what):
                for name in ("fenra.ini", "fenra.fdb"):
                    if os.path.exists(os.path.join(self.folder, name)):
                        os.unlink(os.path.join(self.folder, name))
                if settings:
                    self.write_file("fenra.ini", settings)
                # The default database's sample birthday is today.
                fenra = self.start(close_first_start_windows=False,
                                   fixed_time="2024-12-02 12:00:00",
                                   extra_env={"SDL_AUDIODRIVER": "dummy"})
                self.session.wait_window(dialog)
                fenra.process.send_signal(signal.SIGTERM)
                self.assertEqual(fenra.wait_exit(timeout=5), 0)
                self.assertEqual(fenra.read_bytes("fenra.ini"), saved)
                self.assertIsNone(self.session.find_window("Fenra"))


if __name__ == "__main__":
    fenra_e2e.main()
