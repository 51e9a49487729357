#!/usr/bin/env python3
"""Prints a glyph's name, bounding box and metrics as fontTools reads them.

Usage: glyph_record.py FONT FONTNUMBER GID > OUT

Output: one line "name xMin yMin xMax yMax lsb advanceWidth tsb advanceHeight"
(tsb and advanceHeight "-" without a 'vmtx' table). The box is the 'glyf'
record's for TrueType outlines, the outline's exact bounds for CFF ones.
"""
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont


def main():
    path, number, gid = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    font = TTFont(path, fontNumber=number, lazy=True)
    name = font.getGlyphName(gid)
    if "glyf" in font:
        g = font["glyf"][name]
        box = (g.xMin, g.yMin, g.xMax, g.yMax) if g.numberOfContours else (0, 0, 0, 0)
    else:
        pen = BoundsPen(font.getGlyphSet())
        font.getGlyphSet()[name].draw(pen)
        box = pen.bounds or (0, 0, 0, 0)
    adw, lsb = font["hmtx"][name]
    vert = ["-", "-"]
    if "vmtx" in font:
        adh, tsb = font["vmtx"][name]
        vert = [str(tsb), str(adh)]
    print(" ".join([name] + [str(round(v)) for v in box] + [str(lsb), str(adw)] + vert))


if __name__ == "__main__":
    main()
