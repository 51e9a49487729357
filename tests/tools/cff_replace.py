#!/usr/bin/python3
"""Places a raw 'CFF ' table into a font: writes font FONTNUMBER of FONT
with its 'CFF ' table replaced byte for byte by the contents of CFFFILE.

usage: cff_replace.py FONT FONTNUMBER CFFFILE OUT
"""
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables.DefaultTable import DefaultTable


def main():
    path, fontno, cffpath, out = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    font = TTFont(path, fontNumber=fontno, lazy=True, recalcBBoxes=False, recalcTimestamp=False)
    table = DefaultTable("CFF ")
    with open(cffpath, "rb") as f:
        table.data = f.read()
    font["CFF "] = table
    font.save(out, reorderTables=False)


if __name__ == "__main__":
    main()
