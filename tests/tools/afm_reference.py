#!/usr/bin/python3
"""The AFM metrics of a TrueType font as fontTools reads them, at 1000 units
per em: per glyph "WX xMin yMin xMax yMax" (the box of the glyph header, advance rounded half away from
zero, minima rounded down, maxima up), then "FontBBox ...", "Ascender a",
"Descender d", and per format 0 'kern' pair "KPX left right value" with glyph
ids (value rounded half away from zero).

usage: afm_reference.py FONT > OUT
"""
import math
import sys

from fontTools.ttLib import TTFont


def half_away(v):
    return int(math.floor(abs(v) + 0.5)) * (1 if v >= 0 else -1)


def main():
    font = TTFont(sys.argv[1])
    upem = font["head"].unitsPerEm
    s = 1000.0 / upem if upem not in (0, 1000) else 1.0
    glyf = font["glyf"]
    order = font.getGlyphOrder()
    out = sys.stdout
    for name in order:
        g = glyf[name]  # the box its header stores
        box = [getattr(g, k, 0) for k in ("xMin", "yMin", "xMax", "yMax")]
        w = font["hmtx"][name][0]
        out.write("%d %d %d %d %d\n" % (half_away(w * s), math.floor(box[0] * s), math.floor(box[1] * s),
                                        math.ceil(box[2] * s), math.ceil(box[3] * s)))
    h = font["head"]
    out.write("FontBBox %d %d %d %d\n" % (math.floor(h.xMin * s), math.floor(h.yMin * s), math.ceil(h.xMax * s),
                                           math.ceil(h.yMax * s)))
    out.write("Ascender %d\nDescender %d\n" % (math.ceil(font["hhea"].ascent * s),
                                                math.floor(font["hhea"].descent * s)))
    if "kern" in font:
        for t in font["kern"].kernTables:
            if t.format != 0:
                continue
            for (l, r), v in t.kernTable.items():
                out.write("KPX %d %d %d\n" % (font.getGlyphID(l), font.getGlyphID(r), half_away(v * s)))


if __name__ == "__main__":
    main()
