"""With the sound on and a birthday today, start-up plays the birthday sound; the sound library
is loaded only then."""

import os
import shutil

import fenra_e2e

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")


def settings(sound_on, sound_file):
    with open(os.path.join(FIXTURES, "fenra_default.ini"), "rb") as file:
        lines = file.read()[:-2].split(b"\r\n")
    lines[67] = b"yes" if sound_on else b"no"
    lines[68] = sound_file.encode("cp1252")
    return b"\r\n".join(lines) + b"\r\n"


class BirthdaySoundTest(fenra_e2e.FenraTestCase):
    # The default database's sample birthday.
    BIRTHDAY = "2024-12-02 12:00:00"

    def start_with_sound(self, sound_on, fixed_time):
        shutil.copy(os.path.join(FIXTURES, "birthday.wav"), self.folder)
        self.write_file("fenra.ini", settings(sound_on, "birthday.wav"))
        # SDL's disk driver writes what it plays to a file.
        self.output = os.path.join(self.folder, "played.raw")
        return self.start(fixed_time=fixed_time, extra_env={
            "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": self.output})

    def played(self):
        return os.path.exists(self.output) and os.path.getsize(self.output) > 0

    @staticmethod
    def sound_library_loaded(fenra):
        with open(f"/proc/{fenra.process.pid}/maps") as maps:
            return "libSDL2_mixer" in maps.read()

    def quit(self, fenra):
        window = self.session.wait_window("Fenra")
        self.session.keys(window, "alt+f", "x")
        self.assertEqual(fenra.wait_exit(), 0)

    def test_a_birthday_today_plays_the_sound_at_start_up(self):
        fenra = self.start_with_sound(True, self.BIRTHDAY)
        fenra_e2e.wait_until(self.played, what="the birthday sound")
        self.assertTrue(self.sound_library_loaded(fenra))
        self.quit(fenra)

    def test_no_sound_without_a_birthday_today_or_with_the_sound_off(self):
        for sound_on, day in ((True, "2024-12-03 12:00:00"), (False, self.BIRTHDAY)):
            with self.subTest(sound_on=sound_on, day=day):
                fenra = self.start_with_sound(sound_on, day)
                self.session.wait_window("Fenra")
                self.assertFalse(self.played())
                self.assertFalse(self.sound_library_loaded(fenra))
                self.quit(fenra)

    def test_a_fifo_as_the_sound_file_is_reported_and_start_up_goes_on(self):
        # Opening a FIFO for reading waits for a writer that never comes.
        os.mkfifo(os.path.join(self.folder, "pipe.wav"))
        self.write_file("fenra.ini", settings(True, "pipe.wav"))
        fenra = self.start(fixed_time=self.BIRTHDAY, extra_env={"SDL_AUDIODRIVER": "dummy"})
        error = self.session.wait_window("Fenra for Win 95/NT")
        self.session.keys(error, "Return")
        self.quit(fenra)


if __name__ == "__main__":
    fenra_e2e.main()
