"""Collections whose fonts share their outline tables, and what fontTools
reads of them.

  ttc_shared.py build OUT.ttc cff|glyf|glyf-near
      two fonts ("One", "Two") of the same four glyphs whose outline table
      ('CFF ', or 'glyf' with 'loca') and metrics fontTools stores once
      (each with its own 'head');
      glyf-near: glyph 1 a polygon of 599 points and as many squares after
      the four glyphs as make 'glyf' 12,000 bytes short of 128 KB: a short
      'loca', which ten more polygons make long
  ttc_shared.py build OUT.ttc glyf-own-hmtx
      the 'glyf' fonts sharing 'glyf' and 'loca' but each with its own
      'hmtx': font "Two" gives every glyph an advance of 900 and "b" a side
      bearing 20 units beyond its xMin; font "One" gives "c" a side bearing
      of 32000
  ttc_shared.py read FILE GID...
      one line per font: its number, the offsets of its outline tables (and
      the 'loca' format of a 'glyf' font), then the box (xMin yMin xMax
      yMax) of each glyph GID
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


def polygon(pen):
    pen.moveTo((0, 0))
    for i in range(1, 600):
        pen.lineTo(((i * 37) % 997, (i * 53) % 701 + (i % 2) * 3))
    pen.closePath()


def build_font(cff, family, squares=0, own_metrics=False):
    names = NAMES + ["s%d" % i for i in range(squares)]
    fb = FontBuilder(1000, isTTF=not cff)
    fb.setupGlyphOrder(names)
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
        for i, n in enumerate(names):
            pen = TTGlyphPen(None)
            if squares and i == 1:
                polygon(pen)
            else:
                draw(pen, i % 4)
            glyphs[n] = pen.glyph()
        fb.setupGlyf(glyphs)
    metrics = {n: (800, 50 + 100 * (i % 4)) for i, n in enumerate(names)}
    if own_metrics and family == "Two":
        metrics = {n: (900, b + (20 if n == "b" else 0)) for n, (a, b) in metrics.items()}
    elif own_metrics:
        metrics["c"] = (800, 32000)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    # Each font its own 'head', as in most collections.
    fb.font["head"].fontRevision = 2.0 if family == "Two" else 1.0
    return fb.font


def glyf_length(squares):
    from io import BytesIO
    from fontTools.ttLib import TTFont
    data = BytesIO()
    build_font(False, "One", squares).save(data)
    data.seek(0)
    return TTFont(data).reader.tables["glyf"].length


def build(out, kind):
    squares = 0
    if kind == "glyf-near":
        # The squares' share of the data from two sizes.
        a, b = glyf_length(1000), glyf_length(2000)
        squares = 1000 + int((0x20000 - 12000 - a) * 1000 / (b - a))
    c = TTCollection()
    own = kind == "glyf-own-hmtx"
    c.fonts = [build_font(kind == "cff", "One", squares, own), build_font(kind == "cff", "Two", squares, own)]
    c.save(out, shareTables=True)


def read(path, gids):
    c = TTCollection(path)
    for number, f in enumerate(c.fonts):
        r = f.reader
        offsets = [r.tables[t].offset for t in ("CFF ", "glyf", "loca") if t in r.tables]
        if "glyf" in r.tables:
            offsets.append(f["head"].indexToLocFormat)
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
