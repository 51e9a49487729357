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

from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from shapely.geometry import Polygon

from overlap_glyphs import Recorder


def shape(polys):
    # even-odd fill of the contours
    return reduce(lambda a, b: a.symmetric_difference(b), polys, Polygon())


def main():
    font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]))
    gs = font.getGlyphSet()
    scale = float(sys.argv[3]) / font['head'].unitsPerEm
    for pair in sys.argv[4:]:
        na, nb, dx, dy = pair.split(',')
        ra = Recorder(gs, scale)
        gs[na].draw(ra)
        rb = Recorder(gs, scale)
        gs[nb].draw(TransformPen(rb, (1, 0, 0, 1, float(dx), float(dy))))
        a, b = shape(Polygon(r).buffer(0) for r in ra.rings), shape(Polygon(r).buffer(0) for r in rb.rings)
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
