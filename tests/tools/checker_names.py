#!/usr/bin/env python3
"""The 'name' records of a font as fontTools reads them, in table order, one
JSON list [platformID, encodingID, languageID, nameID, string] per line
(the string decoded by fontTools, undecodable bytes replaced).

    checker_names.py FONT [FONTNUMBER]
With --make OUT RECORDS.json instead: writes a copy of FONT whose 'name'
table holds exactly the given records (same JSON form), for fixtures.
"""
import json
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._n_a_m_e import NameRecord


def main():
    if len(sys.argv) == 5 and sys.argv[1] == '--make':
        font = TTFont(sys.argv[2])
        records = []
        for p, e, l, i, s in json.load(open(sys.argv[4], encoding='utf-8')):
            r = NameRecord()
            r.platformID, r.platEncID, r.langID, r.nameID = p, e, l, i
            r.string = s
            records.append(r)
        font['name'].names = records
        font.save(sys.argv[3])
        return
    font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]) if len(sys.argv) > 2 else -1, lazy=True)
    for n in font['name'].names:
        print(json.dumps([n.platformID, n.platEncID, n.langID, n.nameID, n.toUnicode(errors='replace')]))


main()
