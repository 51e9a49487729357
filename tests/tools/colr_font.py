#!/usr/bin/python3
"""Build a small colour font (COLR version 0 and CPAL) with fontTools, or
dump the layers and palettes of a font as text.

usage: colr_font.py make OUTFILE
       colr_font.py dump FONTFILE > out.txt

Dump lines: "base GID: LAYERGID/PALETTE ..." for every base glyph in table
order, then "palette I: B,G,R,A ..." for every palette.
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.colorLib.builder import buildCOLR, buildCPAL


def make(path):
    names = [".notdef", "A", "B", "C", "a1", "a2", "a3", "b1", "c1", "c2"]
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({0x41: "A", 0x42: "B", 0x43: "C"})
    glyphs = {}
    for i, n in enumerate(names):
        pen = TTGlyphPen(None)
        pen.moveTo((0, 0))
        pen.lineTo((0, 100 + i))
        pen.lineTo((100, 0))
        pen.closePath()
        glyphs[n] = pen.glyph()
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics({n: (500, 0) for n in names})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Colr Test", "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    fb.font["COLR"] = buildCOLR({
        "A": [("a1", 0), ("a2", 1), ("a3", 2)],
        "B": [("b1", 1)],
        "C": [("c1", 2), ("c2", 0)],
    }, version=0)
    fb.font["CPAL"] = buildCPAL([
        [(1.0, 0.0, 0.0, 1.0), (0.0, 0.5, 0.0, 1.0), (0.0, 0.0, 1.0, 0.5)],
        [(0.2, 0.4, 0.6, 1.0), (1.0, 1.0, 1.0, 1.0), (0.0, 0.0, 0.0, 0.0)],
    ])
    fb.save(path)


def dump(path):
    f = TTFont(path)
    gid = {n: i for i, n in enumerate(f.getGlyphOrder())}
    colr = f["COLR"]
    out = []
    # ColorLayers is a dict; the table order is the glyph id order.
    for base in sorted(colr.ColorLayers, key=lambda n: gid[n]):
        layers = " ".join("%d/%d" % (gid[l.name], l.colorID) for l in colr.ColorLayers[base])
        out.append("base %d: %s" % (gid[base], layers))
    for i, pal in enumerate(f["CPAL"].palettes):
        out.append("palette %d: %s" % (i, " ".join("%d,%d,%d,%d" % (c.blue, c.green, c.red, c.alpha) for c in pal)))
    print("\n".join(out))


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
    else:
        dump(sys.argv[2])
