#!/usr/bin/env python3
"""Areas of unions of polygons for the composition tests (shapely).

Usage: union_area.py INPUT
  INPUT holds blocks: "glyph NAME", lines "i x0 y0 x1 y1 ..." (input contours,
  each filled on its own), lines "o x0 y0 ..." (result contours, combined
  even-odd), "end". For each block one line "NAME A_UNION A_RESULT A_SYMDIFF":
  the area of the unary_union of the inputs, of the result region and of the
  symmetric difference of the two.
"""
import sys
from functools import reduce

from shapely.geometry import Polygon
from shapely.ops import unary_union

try:
    from shapely.validation import make_valid
except ImportError:  # older shapely
    def make_valid(p):
        return p.buffer(0)


def poly(vals):
    pts = list(zip(vals[0::2], vals[1::2]))
    if len(pts) < 3:
        return None
    return make_valid(Polygon(pts))


def main(path):
    name, ins, outs = None, [], []
    with open(path) as f:
        for line in f:
            w = line.split()
            if not w:
                continue
            if w[0] == 'glyph':
                name, ins, outs = w[1], [], []
            elif w[0] in ('i', 'o'):
                p = poly([float(v) for v in w[1:]])
                if p is not None:
                    (ins if w[0] == 'i' else outs).append(p)
            elif w[0] == 'end':
                u = unary_union(ins)
                r = reduce(lambda a, b: a.symmetric_difference(b), outs) if outs else Polygon()
                print('%s %.9g %.9g %.9g' % (name, u.area, r.area, u.symmetric_difference(r).area))


if __name__ == '__main__':
    main(sys.argv[1])
