"""Collections whose fonts share their outline tables, and what fontTools
reads of them.

  ttc_shared.py build OUT.ttc cff|glyf
      two fonts ("One", "Two") of the same four glyphs whose outline table
      ('CFF ', or 'glyf' with 'loca') and metrics fontTools stores once
  ttc_shared.py read FILE GID...
      one line per font: its number, the offsets of its outline tables, then
      the box (xMin yMin xMax yMax) of each glyph GID
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection

NAMES = [".notdef", "a", "b", "c"]


def draw(pen, i):
    s = 100 * i
    pen.moveTo((50 + s, 0))
    pen.lineTo((50 + s, 600))
    pen.lineTo((450 + s, 600))
    pen.lineTo((450 + s, 0))
    pen.closePath()


def build_font(cff, family):
    fb = FontBuilder(1000, isTTF=not cff)
    fb.setupGlyphOrder(NAMES)
    fb.setupCharacterMap({0x61: "a", 0x62: "b", 0x63: "c"})
    if cff:
        charstrings = {}
        for i, n in enumerate(NAMES):
            pen = T2CharStringPen(800, None)
            draw(pen, i)
            charstrings[n] = pen.getCharString()
        fb.setupCFF("SharedOutlines", {"FullName": "Shared Outlines"}, charstrings, {})
    else:
        glyphs = {}
        for i, n in enumerate(NAMES):
            pen = TTGlyphPen(None)
            draw(pen, i)
            glyphs[n] = pen.glyph()
        fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics({n: (800, 50 + 100 * i) for i, n in enumerate(NAMES)})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    return fb.font


def build(out, kind):
    c = TTCollection()
    c.fonts = [build_font(kind == "cff", "One"), build_font(kind == "cff", "Two")]
    c.save(out, shareTables=True)


def read(path, gids):
    c = TTCollection(path)
    for number, f in enumerate(c.fonts):
        r = f.reader
        offsets = [r.tables[t].offset for t in ("CFF ", "glyf", "loca") if t in r.tables]
        glyphs = f.getGlyphSet()
        order = f.getGlyphOrder()
        boxes = []
        for gid in gids:
            pen = BoundsPen(glyphs)
            glyphs[order[gid]].draw(pen)
            boxes.append(" ".join("%g" % v for v in (pen.bounds or (0, 0, 0, 0))))
        print(number, " ".join(str(o) for o in offsets), "|", " | ".join(boxes))


if __name__ == "__main__":
    if sys.argv[1] == "build":
        build(sys.argv[2], sys.argv[3])
    else:
        read(sys.argv[2], [int(g) for g in sys.argv[3:]])
