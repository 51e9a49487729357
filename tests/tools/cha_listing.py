#!/usr/bin/python3
"""Prints the character layout rows of a font as fontTools reads it: the
glyph index, its character number (glyph 0 numbered last), its Unicode
codes from the best Unicode 'cmap' subtable in ascending order (one row
each) and the CID of a CID-keyed 'CFF ' font (from its "cidNNNNN" glyph
name, 0 for .notdef), each row ending with its ";", between the header row
and "Endtable". The glyph names are left out (the font model names glyphs
by its own rules).

usage: cha_listing.py FONT [NUMBER]
"""
import sys

from fontTools.ttLib import TTFont


def main():
    f = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]) if len(sys.argv) > 2 else 0, lazy=True)
    order = f.getGlyphOrder()
    n = len(order)
    best = f["cmap"].getBestCmap() if "cmap" in f else None
    codes = {}
    for code, name in (best or {}).items():
        codes.setdefault(name, []).append(code)
    cid = "CFF " in f and f["CFF "].cff.topDictIndex[0].ROS is not None if "CFF " in f else False
    head = "GlyInd;ZYNNum" + (";UNINum" if best else "") + (";CID" if cid else "") + ";PSName"
    print(head)
    for i, name in enumerate(order):
        start = "%d;%d;" % (i, n if i == 0 else i)
        tail = ""
        if cid:
            tail = (str(int(name[3:])) if name.startswith("cid") else "0" if i == 0 else "") + ";"
        shown = ""
        cs = sorted(codes.get(name, []))
        if best is None:
            print(start + tail + shown)
        elif not cs:
            print(start + ";" + tail + shown)
        else:
            for c in cs:
                print(start + "x%04x;" % c + tail + shown)
    print("Endtable")


if __name__ == "__main__":
    main()
