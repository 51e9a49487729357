#!/usr/bin/python3
"""Build a small colour font (COLR version 0 and CPAL) with fontTools, or
dump the layers and palettes of a font as text.

usage: colr_font.py make OUTFILE [1|2]
       colr_font.py ttc OUTFILE FONT...   (a collection of the fonts)
       colr_font.py dump FONTFILE [NUMBER] > out.txt

The font has glyphs up to GID 23; with "1" both tables are of version 1
(CPAL with palette types, labels and entry labels); with "2" (version 0)
base glyph g12 has three layers, the second with palette index 0xFFFF,
base glyph g13 five layers, and both palettes a fourth colour, in palette 0
red 10, green 20, blue 30, alpha 128.

Dump lines: "base GID: LAYERGID/PALETTE ..." for every base glyph in table
order, then "palette I: B,G,R,A ..." for every palette.
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.colorLib.builder import buildCOLR, buildCPAL


def make(path, version=0):
    names = [".notdef", "A", "B", "C", "a1", "a2", "a3", "b1", "c1", "c2"] + ["g%d" % i for i in range(10, 24)]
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
    glyphs = {
        "A": [("a1", 0), ("a2", 1), ("a3", 2)],
        "B": [("b1", 1)],
        "C": [("c1", 2), ("c2", 0)],
    }
    viewer = version == 2
    if viewer:
        version = 0
        glyphs["g12"] = [("g14", 3), ("g15", 0xFFFF), ("g16", 1)]
        glyphs["g13"] = [("g17", 0), ("g18", 1), ("g19", 2), ("g20", 3), ("g21", 0)]
    if version:
        # A paint of version 1 beside the layers of version 0.
        glyphs["g10"] = {"Format": 10, "Glyph": "g11", "Paint": {"Format": 2, "PaletteIndex": 1, "Alpha": 1.0}}
        fb.font["COLR"] = buildCOLR(glyphs)
    else:
        fb.font["COLR"] = buildCOLR(glyphs, version=0)
    palettes = [
        [(1.0, 0.0, 0.0, 1.0), (0.0, 0.5, 0.0, 1.0), (0.0, 0.0, 1.0, 0.5)],
        [(0.2, 0.4, 0.6, 1.0), (1.0, 1.0, 1.0, 1.0), (0.0, 0.0, 0.0, 0.0)],
    ]
    if viewer:
        palettes[0].append((10 / 255, 20 / 255, 30 / 255, 128 / 255))
        palettes[1].append((0.5, 0.5, 0.5, 1.0))
    if version:
        fb.font["CPAL"] = buildCPAL(palettes, paletteTypes=[1, 2], paletteLabels=["Light", "Dark"],
                                    paletteEntryLabels=["Red", "Green", "Blue"], nameTable=fb.font["name"])
    else:
        fb.font["CPAL"] = buildCPAL(palettes)
    fb.save(path)


def collection(out, fonts):
    from fontTools.ttLib.ttCollection import TTCollection
    c = TTCollection()
    c.fonts = [TTFont(p) for p in fonts]
    c.save(out)


def dump(path, number=0):
    f = TTFont(path, fontNumber=number)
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
        make(sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 0)
    elif sys.argv[1] == "ttc":
        collection(sys.argv[2], sys.argv[3:])
    else:
        dump(sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 0)
