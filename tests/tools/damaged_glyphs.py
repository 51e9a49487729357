"""Fonts whose glyph records the readers cannot decode, and their intact
twins, for the glyph copy between fonts.

  damaged_glyphs.py truetype OUT.ttf
      glyphs .notdef, "intact", then one a fault, each record of two
      squares damaged in the file's bytes: "contours256" and
      "contours32767" (numberOfContours beyond the end points the record
      holds), "backwards" (the second contour ends before the first),
      "flagspast" (its last end point 2000: the flags reach past the
      record) and last "pasttable" (its 'loca' end past the 'glyf' table)
  damaged_glyphs.py truetype-inside OUT.ttf
      the same but for "pasttable", whose record stays whole: every
      record lies inside the 'glyf' table
  damaged_glyphs.py cff OUT.otf
      glyphs .notdef, "intact", "noendchar" (the charstring without its
      endchar) and "cutnumber" (it ends inside a number)
  damaged_glyphs.py intact-truetype|intact-cff OUT
      the same fonts without damage (the targets)
"""
import struct
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.psCharStrings import T2CharString
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen

TRUETYPE = [".notdef", "intact", "contours256", "contours32767", "backwards", "flagspast", "pasttable"]
CFF = [".notdef", "intact", "noendchar", "cutnumber"]


def squares(pen, i):
    s = 40 * i
    for x0, y0, x1, y1 in ((50 + s, 0, 250 + s, 300), (300 + s, 400, 500 + s, 700)):
        pen.moveTo((x0, y0))
        pen.lineTo((x0, y1))
        pen.lineTo((x1, y1))
        pen.lineTo((x1, y0))
        pen.closePath()


def build(names, cff, out, damage):
    fb = FontBuilder(1000, isTTF=not cff)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({0x41 + i: n for i, n in enumerate(names[1:])})
    if cff:
        charstrings = {}
        for i, n in enumerate(names):
            pen = T2CharStringPen(600, None)
            squares(pen, i)
            cs = pen.getCharString()
            cs.compile()
            code = cs.bytecode
            if damage and n == "noendchar":
                code = code[:-1]  # endchar is the last byte
            elif damage and n == "cutnumber":
                code = code[:-1] + bytes([28])  # a shortint without its two bytes
            charstrings[n] = T2CharString(bytecode=code)
        fb.setupCFF("Damaged", {"FullName": "Damaged"}, charstrings, {})
    else:
        glyphs = {}
        for i, n in enumerate(names):
            pen = TTGlyphPen(None)
            squares(pen, i)
            glyphs[n] = pen.glyph()
        fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics({n: (600, 50 + 40 * i) for i, n in enumerate(names)})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Damaged", "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    fb.font.recalcBBoxes = False
    fb.save(out)
    if damage and not cff:
        damage_truetype(out, names, damage != "inside")


def tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    out = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        out[tag.decode("latin-1")] = (12 + 16 * i, offset, length)
    return out


def damage_truetype(path, names, past_table=True):
    data = bytearray(open(path, "rb").read())
    t = tables(data)
    long_loca = struct.unpack(">h", data[t["head"][1] + 50:t["head"][1] + 52])[0] == 1
    loca_at = t["loca"][1]
    glyf_at, glyf_length = t["glyf"][1], t["glyf"][2]

    def offset(i):
        if long_loca:
            return struct.unpack(">I", data[loca_at + 4 * i:loca_at + 4 * i + 4])[0]
        return 2 * struct.unpack(">H", data[loca_at + 2 * i:loca_at + 2 * i + 2])[0]

    def record(name):
        return glyf_at + offset(names.index(name))

    struct.pack_into(">h", data, record("contours256"), 256)
    struct.pack_into(">h", data, record("contours32767"), 32767)
    r = record("backwards")
    first = struct.unpack(">H", data[r + 10:r + 12])[0]
    struct.pack_into(">H", data, r + 12, first - 1)
    struct.pack_into(">H", data, record("flagspast") + 12, 2000)
    # The last glyph's record ends past the table.
    end = len(names)
    if not past_table:
        open(path, "wb").write(data)
        return
    if long_loca:
        struct.pack_into(">I", data, loca_at + 4 * end, glyf_length + 64)
    else:
        struct.pack_into(">H", data, loca_at + 2 * end, (glyf_length + 64) // 2)
    open(path, "wb").write(data)


if __name__ == "__main__":
    kind, out = sys.argv[1], sys.argv[2]
    cff = kind.endswith("cff")
    build(CFF if cff else TRUETYPE, cff, out,
          False if kind.startswith("intact") else "inside" if kind.endswith("-inside") else True)
