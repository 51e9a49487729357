#!/usr/bin/python3
"""Writes one line per glyph of a TrueType font's glyf table, as fontTools
reads it, for comparison with the library's glyph parser.

  E                                    empty glyph
  S <endpts> | <x,y,on ...> | <instruction bytes hex>
  C <gid,flags&0x1E14,xy,arg1,arg2,xx,xy,yx,yy ...> (point numbers unsigned) | <instruction bytes hex>
"""
import sys

from fontTools.ttLib import TTFont


def s16(v):
    v = int(v) & 0xFFFF
    return v - 0x10000 if v >= 0x8000 else v


def f2(v):
    return int(round(v * 16384))


def main():
    font = TTFont(sys.argv[1])
    glyf = font["glyf"]
    order = font.getGlyphOrder()
    out = []
    for name in order:
        g = glyf[name]
        if g.numberOfContours == 0:
            out.append("E")
            continue
        prog = ""
        if hasattr(g, "program"):
            prog = g.program.getBytecode().hex()
        if g.isComposite():
            parts = []
            for c in g.components:
                # fontTools keeps only these flags after reading.
                flags = c.flags & 0x1E14
                if hasattr(c, "x"):
                    xy, a1, a2 = 1, s16(c.x), s16(c.y)
                else:
                    xy, a1, a2 = 0, int(c.firstPt), int(c.secondPt)
                xx, xy_, yx, yy = 16384, 0, 0, 16384
                if hasattr(c, "transform"):
                    (xx, xy_), (yx, yy) = [[f2(v) for v in row] for row in c.transform]
                parts.append("%d,%d,%d,%d,%d,%d,%d,%d,%d" % (
                    font.getGlyphID(c.glyphName), flags, xy, a1, a2, xx, xy_, yx, yy))
            out.append("C " + " ".join(parts) + " | " + prog)
        else:
            coords = g.coordinates
            pts = " ".join("%d,%d,%d" % (x, y, f & 1) for (x, y), f in zip(coords, g.flags))
            out.append("S " + " ".join(str(e) for e in g.endPtsOfContours) + " | " + pts + " | " + prog)
    with open(sys.argv[2], "w") as f:
        f.write("\n".join(out) + "\n")


main()
