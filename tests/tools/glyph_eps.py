#!/usr/bin/python3
"""Writes glyphs of a font as Level 1 EPS files from fontTools' pen output:

  glyph_eps.py <font> <font number> <out folder> <scale> <glyph index>...

One file <out folder>/<glyph index>.eps per glyph (the folder is made): the outline in points
(font units times <scale>) drawn with moveto, lineto, curveto (quadratic
segments raised to cubics) and closepath, then one fill. Every second glyph
is drawn under a transform (translate, scale and rotate) and every third
gets a dot drawn with arc to the right of its advance. Prints one line per
file: the glyph index and the file name.
"""
import os
import sys

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont


class PSPen(BasePen):
    def __init__(self, glyphset):
        super().__init__(glyphset)
        self.lines = []
        self.open = False

    def _moveTo(self, p):
        self.lines.append("%.4f %.4f moveto" % p)
        self.open = True

    def _lineTo(self, p):
        self.lines.append("%.4f %.4f lineto" % p)

    def _curveToOne(self, p1, p2, p3):
        self.lines.append("%.4f %.4f %.4f %.4f %.4f %.4f curveto" % (p1 + p2 + p3))

    def _closePath(self):
        self.lines.append("closepath")
        self.open = False

    def _endPath(self):
        self.open = False


class ScaledPen(PSPen):
    def __init__(self, glyphset, scale):
        super().__init__(glyphset)
        self.s = scale

    def _moveTo(self, p):
        super()._moveTo((p[0] * self.s, p[1] * self.s))

    def _lineTo(self, p):
        super()._lineTo((p[0] * self.s, p[1] * self.s))

    def _curveToOne(self, p1, p2, p3):
        s = self.s
        super()._curveToOne((p1[0] * s, p1[1] * s), (p2[0] * s, p2[1] * s), (p3[0] * s, p3[1] * s))


def main():
    font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]), lazy=True)
    out, scale = sys.argv[3], float(sys.argv[4])
    os.makedirs(out, exist_ok=True)
    gs = font.getGlyphSet()
    order = font.getGlyphOrder()
    hmtx = font["hmtx"]
    for n, gid in enumerate(int(a) for a in sys.argv[5:]):
        name = order[gid]
        pen = ScaledPen(gs, scale)
        gs[name].draw(pen)
        adv = hmtx[name][0] * scale
        body = ["%!PS-Adobe-2.0 EPSF-1.2", "%%BoundingBox: -100 -300 1400 1400", "%%EndComments",
                "gsave"]
        if n % 2:
            body.append("20 10 translate 0.9 1.1 scale 5 rotate")
        body.append("newpath")
        body += pen.lines
        if n % 3 == 0:
            body.append("%.4f %.4f moveto %.4f 0 40 0 360 arc closepath" % (adv + 90, 0, adv + 50))
        body += ["fill", "grestore", "showpage", "%%EOF", ""]
        path = "%s/%d.eps" % (out, gid)
        with open(path, "w") as f:
            f.write("\n".join(body))
        print(gid, path)


if __name__ == "__main__":
    main()
