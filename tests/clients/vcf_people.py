#!/usr/bin/python3
"""Reads a vCard file as an address book does (python3-vobject) and prints each card:
    version<TAB>FN<TAB>BDAY<TAB>UID
Usage: vcf_people.py FILE"""
import sys

import vobject


def main():
    with open(sys.argv[1], encoding="utf-8", newline="") as file:
        for card in vobject.readComponents(file.read()):
            print("%s\t%s\t%s\t%s" % (card.version.value, card.fn.value, card.bday.value,
                                      card.uid.value))


main()
