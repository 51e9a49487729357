#!/usr/bin/python3
"""Areas of polygon outlines and of their folds, computed by shapely, as the
oracle of the mirror and fold and hidden lines tests.

  fold_areas.py <input file>

The input holds cases, each a line "case <mode>", then "in" and the input
contours, then "out" and the result's contours, one contour a line of
"x y" pairs.  Contours are filled by the nonzero rule of non-overlapping
nested contours: those running as the largest one are united, the others
cut away.  A fold keeps one half of the input's bounding box (mode 4 the
lower, 5 the left, 6 the upper, 7 the right) and unites it with its mirror
image about the box's centre line; modes 8 to 11 fold twice, the second time
in the box of the first result (8 right then upper, 9 left then upper, 10
left then lower, 11 right then lower); mode 0 takes the input as it is.  Output, a line a case: the mode, the
area of the fold of the input and the area of the result.
"""
import sys

from shapely import affinity
from shapely.geometry import Polygon, box
from shapely.ops import unary_union

BIG = 1e6


def signed(c):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(c, c[1:] + c[:1])) / 2


def shape(contours):
    contours = [c for c in contours if len(c) >= 3]
    if not contours:
        return Polygon()
    areas = [signed(c) for c in contours]
    lead = max(areas, key=abs) > 0
    polys = [Polygon(c).buffer(0) for c in contours]
    same = unary_union([p for p, a in zip(polys, areas) if (a > 0) == lead])
    other = unary_union([p for p, a in zip(polys, areas) if (a > 0) != lead])
    return same.difference(other)


def half(g, keep):
    x0, y0, x1, y1 = g.bounds
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    part = {
        'lower': box(-BIG, -BIG, BIG, cy),
        'upper': box(-BIG, cy, BIG, BIG),
        'left': box(-BIG, -BIG, cx, BIG),
        'right': box(cx, -BIG, BIG, BIG),
    }[keep]
    k = g.intersection(part)
    if keep in ('lower', 'upper'):
        m = affinity.scale(k, 1, -1, origin=(cx, cy))
    else:
        m = affinity.scale(k, -1, 1, origin=(cx, cy))
    return unary_union([k, m])


STEPS = {0: [], 4: ['lower'], 5: ['left'], 6: ['upper'], 7: ['right'], 8: ['right', 'upper'], 9: ['left', 'upper'],
         10: ['left', 'lower'], 11: ['right', 'lower']}


def main():
    cases = []
    part = None
    for line in open(sys.argv[1]):
        w = line.split()
        if not w:
            continue
        if w[0] == 'case':
            cases.append({'mode': int(w[1]), 'in': [], 'out': []})
        elif w[0] in ('in', 'out'):
            part = w[0]
        else:
            v = [float(t) for t in w]
            cases[-1][part].append(list(zip(v[0::2], v[1::2])))
    for c in cases:
        g = shape(c['in'])
        for keep in STEPS[c['mode']]:
            g = half(g, keep)
        print(c['mode'], '%.3f' % g.area, '%.3f' % shape(c['out']).area)


main()
