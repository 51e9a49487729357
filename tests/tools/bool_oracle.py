#!/usr/bin/python3
"""Pairs of glyph outlines superimposed with offsets and the areas of their
union, intersection and both differences computed by shapely on the
flattened Bezier outlines, as the oracle of the boolean operation tests.

  bool_oracle.py <font> <font number> <scale to> <pairs...>

A pair is "nameA,nameB,dx,dy" (dx, dy in font units).  Output, one pair a
line: nameA nameB, then for each operand its point count and label x y per
point (12 start, 13 on-curve, 14 control; coordinates scaled to the body),
then the areas of A|B, A&B, A-B, B-A and the area of A and of B.  Glyphs are
filled even-odd, so contour orientation does not matter.
"""
import sys
from functools import reduce

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont
from shapely.geometry import Polygon
from shapely.ops import unary_union


class Recorder(BasePen):
    def __init__(self, glyphset, scale, dx, dy):
        super().__init__(glyphset)
        self.pts, self.polys, self.cur = [], [], []
        self.f, self.dx, self.dy = scale, dx, dy

    def t(self, p):
        return (round((p[0] + self.dx) * self.f, 3), round((p[1] + self.dy) * self.f, 3))

    def _moveTo(self, p):
        self.start = len(self.pts)
        self.pts.append((12,) + self.t(p))
        self.cur = [self.t(p)]

    def _lineTo(self, p):
        self.pts.append((13,) + self.t(p))
        self.cur.append(self.t(p))

    def _curveToOne(self, p1, p2, p3):
        a = self.cur[-1]
        b, c, d = self.t(p1), self.t(p2), self.t(p3)
        self.pts += [(14,) + b, (14,) + c, (13,) + d]
        n = 32
        for i in range(1, n + 1):
            s = i / n
            u = 1 - s
            self.cur.append((u * u * u * a[0] + 3 * u * u * s * b[0] + 3 * u * s * s * c[0] + s * s * s * d[0],
                             u * u * u * a[1] + 3 * u * u * s * b[1] + 3 * u * s * s * c[1] + s * s * s * d[1]))

    def _qCurveToOne(self, p1, p2):
        a = self.cur[-1]
        b, d = self.t(p1), self.t(p2)
        c1 = (a[0] + 2 * (b[0] - a[0]) / 3, a[1] + 2 * (b[1] - a[1]) / 3)
        c2 = (d[0] + 2 * (b[0] - d[0]) / 3, d[1] + 2 * (b[1] - d[1]) / 3)
        self.pts += [(14,) + c1, (14,) + c2, (13,) + d]
        n = 32
        for i in range(1, n + 1):
            s = i / n
            u = 1 - s
            self.cur.append((u * u * a[0] + 2 * u * s * b[0] + s * s * d[0],
                             u * u * a[1] + 2 * u * s * b[1] + s * s * d[1]))

    def _closePath(self):
        first = self.pts[self.start][1:]
        if self.pts[-1][1:] != first or len(self.pts) - self.start < 2:
            self.pts.append((13,) + first)
        if len(self.cur) >= 3:
            self.polys.append(Polygon(self.cur).buffer(0))
        self.cur = []

    _endPath = _closePath


def shape(polys):
    # even-odd fill of the contours
    return reduce(lambda a, b: a.symmetric_difference(b), polys, Polygon())


def main():
    font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]))
    gs = font.getGlyphSet()
    scale = float(sys.argv[3]) / font['head'].unitsPerEm
    for pair in sys.argv[4:]:
        na, nb, dx, dy = pair.split(',')
        ra = Recorder(gs, scale, 0, 0)
        gs[na].draw(ra)
        rb = Recorder(gs, scale, float(dx), float(dy))
        gs[nb].draw(rb)
        a, b = shape(ra.polys), shape(rb.polys)
        out = [na, nb]
        for r in (ra, rb):
            out.append(str(len(r.pts)))
            for p in r.pts:
                out += [str(p[0]), repr(p[1]), repr(p[2])]
        areas = [a.union(b).area, a.intersection(b).area, a.difference(b).area,
                 b.difference(a).area, a.area, b.area]
        out += ['%.1f' % v for v in areas]
        print(' '.join(out))


main()
