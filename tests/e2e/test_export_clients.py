"""`fenra --export` read by the programs people use: khard and abook take every card with its
birthday, calcurse and khal show a 29 February birthday on 1 March in common years, and
python-icalendar and python3-vobject read what the program itself wrote."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import fenra_e2e

CLIENTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "clients")
ENTRIES = {(2, 29): "Leap Odd (1975),Leap Odd (1975),Nobody ()", (6, 15): "Semi;Colon (1970)"}


class ExportClientsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="fenra-export-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        with open(os.path.join(self.folder, "fenra.fdb"), "wb") as file:
            file.write(fenra_e2e.database_with(ENTRIES))

    def export(self, name):
        env = {"PATH": os.environ["PATH"], "HOME": self.folder, "LC_ALL": "C",
               "DBUS_SESSION_BUS_ADDRESS": "disabled:"}
        result = subprocess.run([fenra_e2e.binary(), "--export", name], cwd=self.folder,
                                env=env, capture_output=True, timeout=60)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return os.path.join(self.folder, name)

    def client(self, script, *arguments):
        result = subprocess.run(["/usr/bin/python3", os.path.join(CLIENTS, script), *arguments],
                                capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.splitlines()

    def test_address_books_take_every_card_with_its_birthday(self):
        cards = self.export("all.vcf")
        khard = self.client("card_readers.py", "khard", cards)
        uids = [line.split("\t")[1] for line in khard if line.startswith("card\t")]
        self.assertEqual(len(set(uids)), 4, khard)
        self.assertIn("birthday\t1970.06.15\tSemi;Colon", khard)
        self.assertEqual(self.client("card_readers.py", "abook", cards),
                         ["02/29\tLeap Odd", "02/29\tLeap Odd", "02/29\tNobody",
                          "06/15\tSemi;Colon"])
        self.assertEqual(sorted(self.client("vcf_people.py", cards))[0].split("\t")[:3],
                         ["4.0", "Leap Odd", "--02-29"])

    def test_calendars_show_the_leap_day_birthday_every_year_once(self):
        calendar = self.export("all.ics")
        leap_days = {"1999": "03-01", "2000": "02-29", "2027": "03-01", "2028": "02-29",
                     "2100": "03-01", "2104": "02-29"}
        for reader, last in [("icalendar", 2104), ("libical", 2104), ("calcurse", 2104),
                             ("khal", 2028)]:
            with self.subTest(reader):
                script = ["ics_days.py"] if reader == "icalendar" else ["reader_days.py", reader]
                days = [line.split("\t")[1] for line in
                        self.client(*script, calendar, "1999", str(last))
                        if line.startswith("day\t") and "Nobody" in line]
                expected = ["%s-%s" % (year, day) for year, day in leap_days.items()
                            if int(year) <= last]
                self.assertEqual([day for day in days if day[:4] in leap_days], expected)
                self.assertEqual(len(days), last - 1999 + 1)


if __name__ == "__main__":
    unittest.main()
