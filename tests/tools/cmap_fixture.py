#!/usr/bin/python3
"""Builds a small TrueType font for the 'cmap' operations: glyphs .notdef,
A, B, C, uni4E00, uni4E00.alt, uni4E01; subtables (0,3,4), (1,0,6) and
(3,1,4) mapping A, B, C, U+4E00 and U+4E01 (the Macintosh one A, B and C),
a copyright name beginning with the copyright sign,
and with "uvs" also (0,5,14) with U+4E00 U+E0100 as a default sequence and
U+4E00 U+E0101 to uni4E00.alt; with "format0" the Macintosh subtable has
format 0 instead of 6.

usage: cmap_fixture.py output.ttf [uvs] [format0]
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

GLYPHS = [".notdef", "A", "B", "C", "uni4E00", "uni4E00.alt", "uni4E01"]
UNICODE = {0x41: "A", 0x42: "B", 0x43: "C", 0x4E00: "uni4E00", 0x4E01: "uni4E01"}


def box(pen, x0, y0, x1, y1):
    pen.moveTo((x0, y0))
    pen.lineTo((x0, y1))
    pen.lineTo((x1, y1))
    pen.lineTo((x1, y0))
    pen.closePath()


def main():
    out = sys.argv[1]
    uvs = "uvs" in sys.argv[2:]
    format0 = "format0" in sys.argv[2:]
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(GLYPHS)
    fb.setupCharacterMap(UNICODE, uvs=[(0x4E00, 0xE0100, None), (0x4E00, 0xE0101, "uni4E00.alt")] if uvs else None)
    glyphs = {}
    for i, name in enumerate(GLYPHS):
        pen = TTGlyphPen(None)
        box(pen, 50, 0, 450 + 10 * i, 700)
        glyphs[name] = pen.glyph()
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics({n: (500, 50) for n in GLYPHS})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Cmap Fixture", "styleName": "Regular", "copyright": "\u00a9 2026 Velmo"})
    fb.setupOS2()
    fb.setupPost()
    mac = CmapSubtable.newSubtable(0 if format0 else 6)
    mac.platformID, mac.platEncID, mac.language = 1, 0, 0
    mac.cmap = {0x41: "A", 0x42: "B", 0x43: "C"}
    fb.font["cmap"].tables.append(mac)
    fb.font["cmap"].tables.sort(key=lambda t: (t.platformID, t.platEncID, t.language))
    fb.save(out)


if __name__ == "__main__":
    main()
