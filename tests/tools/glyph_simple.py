#!/usr/bin/python3
"""Whether a glyph's contours, as fontTools' pens draw them (curves sampled
by 16 chords each), are simple rings, by shapely:

  glyph_simple.py <font> <glyph name> [<x> <y>]

One line: "simple" when no ring crosses itself or another, else "crossing"
and, with a point given, the distance from it to the nearest place where a
ring crosses itself or another (rounded to a unit).
"""
import sys

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont
from shapely.geometry import LinearRing, Point
from shapely.ops import unary_union


class Flatten(BasePen):
    def __init__(self, glyphset):
        super().__init__(glyphset)
        self.rings, self.cur = [], []

    def _moveTo(self, p):
        self.cur = [p]

    def _lineTo(self, p):
        self.cur.append(p)

    def _curveToOne(self, p1, p2, p3):
        p0 = self.cur[-1]
        for s in range(1, 17):
            t = s / 16
            u = 1 - t
            self.cur.append(tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d
                                  for a, b, c, d in zip(p0, p1, p2, p3)))

    def _qCurveToOne(self, p1, p2):
        p0 = self.cur[-1]
        for s in range(1, 17):
            t = s / 16
            u = 1 - t
            self.cur.append(tuple(u * u * a + 2 * u * t * b + t * t * c for a, b, c in zip(p0, p1, p2)))

    def _closePath(self):
        if len(self.cur) >= 3:
            self.rings.append(LinearRing(self.cur))
        self.cur = []


def main():
    f = TTFont(sys.argv[1])
    glyphs = f.getGlyphSet()
    pen = Flatten(glyphs)
    glyphs[sys.argv[2]].draw(pen)
    rings = pen.rings
    crossings = []
    for i, r in enumerate(rings):
        if not r.is_simple:
            # Where the ring crosses itself: the points its noded union adds.
            noded = unary_union([r])
            own = set(r.coords)
            for line in getattr(noded, "geoms", [noded]):
                for c in (line.coords[0], line.coords[-1]):
                    if c not in own:
                        crossings.append(Point(c))
        for other in rings[i + 1:]:
            if r.crosses(other):
                inter = r.intersection(other)
                crossings.extend(getattr(inter, "geoms", [inter]))
    if not crossings and all(r.is_simple for r in rings):
        print("simple")
        return
    if len(sys.argv) > 4 and crossings:
        p = Point(float(sys.argv[3]), float(sys.argv[4]))
        print("crossing", round(min(p.distance(c) for c in crossings)))
    else:
        print("crossing")


if __name__ == "__main__":
    main()
