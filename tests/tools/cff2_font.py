#!/usr/bin/python3
"""Builds a small CFF2 font with fontTools' fontBuilder: glyphs .notdef, A,
B and space (no outline), names for the family "Cff Two", PostScript name
"CffTwo-Regular".

usage: cff2_font.py OUT.otf
       cff2_font.py bounds FONT
         one line a glyph in glyph order: its name and fontTools' bounds
         (BoundsPen over the glyph set; 0 0 0 0 without an outline)
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen

GLYPHS = [".notdef", "A", "B", "space"]


def charstring(points, curve):
    pen = T2CharStringPen(None, None, CFF2=True)
    if points:
        pen.moveTo(points[0])
        for p in points[1:]:
            pen.lineTo(p)
        if curve:
            pen.curveTo((420, 600), (300, 720), (150, 700))
        pen.closePath()
    return pen.getCharString()


def make(out):
    fb = FontBuilder(1000, isTTF=False)
    fb.setupGlyphOrder(GLYPHS)
    fb.setupCharacterMap({0x41: "A", 0x42: "B", 0x20: "space"})
    fb.setupCFF2({".notdef": charstring([(50, 0), (450, 0), (450, 700), (50, 700)], False),
                  "A": charstring([(20, 0), (480, 0), (250, 710)], False),
                  "B": charstring([(60, -10), (400, -10), (440, 300)], True),
                  "space": charstring([], False)})
    fb.setupHorizontalMetrics({n: (500, 0) for n in GLYPHS})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Cff Two", "styleName": "Regular", "psName": "CffTwo-Regular",
                       "fullName": "Cff Two Regular", "copyright": "No rights"})
    fb.setupOS2()
    fb.setupPost()
    fb.save(out)


def bounds(path):
    from fontTools.ttLib import TTFont
    font = TTFont(path)
    glyphs = font.getGlyphSet()
    for name in font.getGlyphOrder():
        pen = BoundsPen(glyphs)
        glyphs[name].draw(pen)
        b = pen.bounds or (0, 0, 0, 0)
        print(name, " ".join(str(round(v)) for v in b))


if __name__ == "__main__":
    if sys.argv[1] == "bounds":
        bounds(sys.argv[2])
    else:
        make(sys.argv[1])
