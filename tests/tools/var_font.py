#!/usr/bin/python3
"""Make a small variable TrueType font with fontTools' fontBuilder: two axes
(wght with name id 256, wdth with 257), three named instances, glyph
variations of three glyphs (two sharing a tuple) (one of them with an intermediate region) and CVT
variations.

usage: var_font.py OUT.ttf
"""
import array
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from fontTools.ttLib.tables.TupleVariation import TupleVariation

GLYPHS = [".notdef", "A", "B", "C"]


def main():
    out = sys.argv[1]
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(GLYPHS)
    fb.setupCharacterMap({0x41: "A", 0x42: "B", 0x43: "C"})
    pen = TTGlyphPen(None)
    pen.moveTo((0, 0))
    pen.lineTo((0, 500))
    pen.lineTo((400, 0))
    pen.closePath()
    glyph = pen.glyph()
    fb.setupGlyf({g: glyph for g in GLYPHS})
    fb.setupHorizontalMetrics({g: (500, 0) for g in GLYPHS})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Var Test", "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    axes = [("wght", 100, 400, 900, "Weight"), ("wdth", 75, 100, 125, "Width")]
    instances = [
        {"location": {"wght": 100, "wdth": 100}, "stylename": "Thin"},
        {"location": {"wght": 900, "wdth": 100}, "stylename": "Black"},
        {"location": {"wght": 900, "wdth": 75}, "stylename": "Black Condensed"},
    ]
    fb.setupFvar(axes, instances)
    four = [(10, 0), (0, 20), (-30, 5), (0, 0), (0, 0), (0, 0), (0, 0)]
    fb.setupGvar({
        "A": [TupleVariation({"wght": (0, 1.0, 1.0)}, four),
              TupleVariation({"wdth": (-1.0, -1.0, 0)}, [(1, 1)] * 7)],
        "B": [TupleVariation({"wght": (0, 1.0, 1.0)}, [(5, 5)] * 7)],
        "C": [TupleVariation({"wght": (0, 0.5, 1.0), "wdth": (0, 0.25, 1.0)}, [(2, -2)] * 7)],
    })
    cvt = newTable("cvt ")
    cvt.values = array.array("h", [100, 200, 300])
    fb.font["cvt "] = cvt
    cvar = newTable("cvar")
    cvar.version = 0x00010000
    cvar.majorVersion, cvar.minorVersion = 1, 0
    cvar.variations = [TupleVariation({"wght": (0, 1.0, 1.0)}, [10, None, -5]),
                       TupleVariation({"wdth": (-1.0, -0.5, 0), "wght": (0, 0.5, 1.0)}, [1, 2, 3])]
    fb.font["cvar"] = cvar
    fb.save(out)


if __name__ == "__main__":
    main()
