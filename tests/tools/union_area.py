#!/usr/bin/env python3
"""Areas of unions of polygons for the composition tests (shapely).

Usage: union_area.py INPUT
  INPUT holds blocks: "glyph NAME", lines "i x0 y0 x1 y1 ..." (input contours,
  each filled on its own), lines "o x0 y0 ..." (result contours: the union of
  the counter-clockwise ones less the union of the clockwise ones), "end". For
  each block one line "NAME A_UNION A_RESULT A_SYMDIFF": the area of the union
  of the inputs, of the result region and of the symmetric difference of the
  two.

  The union of the inputs is shapely's unary_union of the polygons. A block
  with an input that crosses itself takes it from the winding number instead
  (winding_fill.py): the union turns every input counter-clockwise and fills
  the area wound round a positive number of times, while make_valid would
  keep a lobe that runs the other way. For valid inputs the two agree.
"""
import sys
from shapely.geometry import Polygon
from shapely.ops import unary_union

from winding_fill import positive_fill, signed_area

try:
    from shapely.validation import make_valid
except ImportError:  # older shapely
    def make_valid(p):
        return p.buffer(0)


def points(vals):
    return list(zip(vals[0::2], vals[1::2]))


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
                pts = points([float(v) for v in w[1:]])
                if len(pts) < 3:
                    continue
                if w[0] == 'i':
                    ins.append(pts)
                else:
                    (outs if signed_area(pts) >= 0 else holes).append(make_valid(Polygon(pts)))
            elif w[0] == 'end':
                polys = [Polygon(p) for p in ins]
                if all(p.is_valid for p in polys):
                    u = unary_union(polys)
                else:
                    u = positive_fill(ins)
                r = unary_union(outs).difference(unary_union(holes))
                print('%s %.9g %.9g %.9g' % (name, u.area, r.area, u.symmetric_difference(r).area))


if __name__ == '__main__':
    main(sys.argv[1])
