#!/usr/bin/python3
"""Compares fonts with the glyphs of a first font: for each further font a
line "font I" (I from 1), then the names of the glyphs whose outline (as
fontTools' recording pen draws it: composites as their references) or 'hmtx' entry differs from
the first font's, one name a line. A last line "glyphs N" gives the number
of glyphs of the first font.

usage: glyph_diff.py FONT OTHER...
"""
import sys

from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont


def record(gs, name):
    pen = RecordingPen()
    gs[name].draw(pen)
    return pen.value


def main():
    a = TTFont(sys.argv[1], lazy=True)
    order = a.getGlyphOrder()
    ga, ha = a.getGlyphSet(), a["hmtx"]
    reference = {}
    for i, path in enumerate(sys.argv[2:], 1):
        print("font %d" % i)
        b = TTFont(path, lazy=True)
        if order != b.getGlyphOrder():
            print("glyph order differs")
            continue
        gb, hb = b.getGlyphSet(), b["hmtx"]
        for name in order:
            if name not in reference:
                reference[name] = record(ga, name)
            if ha[name] != hb[name] or reference[name] != record(gb, name):
                print(name)
    print("glyphs %d" % len(order))
    return 0


if __name__ == "__main__":
    sys.exit(main())
