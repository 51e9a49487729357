#!/usr/bin/python3
"""Compares the outlines of two fonts glyph by glyph, as fontTools draws
them: every STEP-th glyph and the listed glyph ids, by glyph index.

usage: cff_paths_compare.py FONT_A FONT_B STEP [GID ...]

Prints "compared N differing G1,G2,..." ("-" when none differ).
"""
import sys

from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont


def paths(font, gids):
    gs = font.getGlyphSet()
    order = font.getGlyphOrder()
    out = {}
    for g in gids:
        rec = RecordingPen()
        gs[order[g]].draw(rec)
        out[g] = rec.value
    return out


def main():
    a, b = TTFont(sys.argv[1], lazy=True), TTFont(sys.argv[2], lazy=True)
    step = int(sys.argv[3])
    n = min(len(a.getGlyphOrder()), len(b.getGlyphOrder()))
    gids = sorted(set(range(0, n, step)) | {int(g) for g in sys.argv[4:] if int(g) < n})
    pa, pb = paths(a, gids), paths(b, gids)
    diff = [str(g) for g in gids if pa[g] != pb[g]]
    print("compared %d differing %s" % (len(gids), ",".join(diff) or "-"))


if __name__ == "__main__":
    main()
