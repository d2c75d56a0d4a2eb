#!/usr/bin/python3
"""Reads a vCard file with a real address book program, each in a private folder, and prints
what it took in, sorted:
    khard: card<TAB>uid<TAB>name for every card listed, birthday<TAB>YYYY.MM.DD<TAB>name for
           every birthday; anything khard says on standard error fails the run
    abook: MM/DD<TAB>name for every birthday it turns into a calendar line (its bsdcal output)
Usage: card_readers.py READER FILE"""
import os
import re
import subprocess
import sys
import tempfile


def run(*command):
    result = subprocess.run(command, check=True, capture_output=True, text=True)
    if result.stderr:
        raise SystemExit("%s: %s" % (command[0], result.stderr))
    return result.stdout


def khard_lines(path):
    with open(path, encoding="utf-8", newline="") as file:
        cards = re.findall(r"BEGIN:VCARD\r\n.*?END:VCARD\r\n", file.read(), re.S)
    with tempfile.TemporaryDirectory() as folder:
        book = os.path.join(folder, "book")
        os.mkdir(book)
        for number, card in enumerate(cards):
            with open(os.path.join(book, "%d.vcf" % number), "w", encoding="utf-8",
                      newline="") as file:
                file.write(card)
        config = os.path.join(folder, "khard.conf")
        with open(config, "w") as file:
            file.write("[addressbooks]\n[[book]]\npath = %s\n" % book)
        for line in run("khard", "-c", config, "list", "--parsable").splitlines():
            uid, name, _ = line.split("\t")
            yield "card\t%s\t%s" % (uid, name)
        for line in run("khard", "-c", config, "birthdays", "--parsable").splitlines():
            yield "birthday\t" + line


def abook_lines(path):
    output = run("abook", "--convert", "--informat", "vcard", "--infile", path,
                 "--outformat", "bsdcal")
    for line in output.splitlines():
        yield line.replace("\tAnniversary of ", "\t")


def main():
    reader, path = sys.argv[1], sys.argv[2]
    for line in sorted({"khard": khard_lines, "abook": abook_lines}[reader](path)):
        print(line)


main()
