#!/usr/bin/env python3
"""Areas of unions of polygons for the composition tests (shapely).

Usage: union_area.py INPUT
  INPUT holds blocks: "glyph NAME", lines "i x0 y0 x1 y1 ..." (input contours,
  each filled on its own), lines "o x0 y0 ..." (result contours: the union of
  the counter-clockwise ones less the union of the clockwise ones), "end". For each block one line "NAME A_UNION A_RESULT A_SYMDIFF":
  the area of the unary_union of the inputs, of the result region and of the
  symmetric difference of the two.
"""
import sys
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


def signed_area(vals):
    x, y = vals[0::2], vals[1::2]
    n = len(x)
    return sum(x[i] * y[(i + 1) % n] - x[(i + 1) % n] * y[i] for i in range(n)) / 2


def main(path):
    name, ins, outs, holes = None, [], [], []
    with open(path) as f:
        for line in f:
            w = line.split()
            if not w:
                continue
            if w[0] == 'glyph':
                name, ins, outs, holes = w[1], [], [], []
            elif w[0] in ('i', 'o'):
                vals = [float(v) for v in w[1:]]
                p = poly(vals)
                if p is None:
                    continue
                if w[0] == 'i':
                    ins.append(p)
                else:
                    (outs if signed_area(vals) >= 0 else holes).append(p)
            elif w[0] == 'end':
                u = unary_union(ins)
                r = unary_union(outs).difference(unary_union(holes))
                print('%s %.9g %.9g %.9g' % (name, u.area, r.area, u.symmetric_difference(r).area))


if __name__ == '__main__':
    main(sys.argv[1])
