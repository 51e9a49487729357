#!/usr/bin/env python3
"""Areas of unions of polygons for the composition tests (shapely).

Usage: union_area.py INPUT
  INPUT holds blocks: "glyph NAME", lines "i x0 y0 x1 y1 ..." (input contours,
  each filled on its own), lines "o x0 y0 ..." (result contours: the union of
  the counter-clockwise ones less the union of the clockwise ones), "end". For
  each block one line "NAME A_UNION A_RESULT A_SYMDIFF": the area of the union
  of the inputs, of the result region and of the symmetric difference of the
  two.

  The union of the inputs is shapely's unary_union of the polygons. The union
  turns every input counter-clockwise (by the turning of its tangent, by its
  area when that sums to zero) and keeps the area its contours wind round a
  positive number of times: where an input crosses itself, a lobe that runs
  the other way is not filled (and a part of an input wound round twice is
  filled once). make_valid would keep such a lobe, so a block with an input
  that crosses itself takes the union from the winding number instead: the
  faces of the noded input lines whose winding number is positive, united.
  For valid inputs the two are the same area.
"""
import math
import sys
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import polygonize, unary_union

try:
    from shapely.validation import make_valid
except ImportError:  # older shapely
    def make_valid(p):
        return p.buffer(0)


def points(vals):
    return list(zip(vals[0::2], vals[1::2]))


def signed_area(pts):
    n = len(pts)
    return sum(pts[i][0] * pts[(i + 1) % n][1] - pts[(i + 1) % n][0] * pts[i][1] for i in range(n)) / 2


def turning(pts):
    """Full turns of the tangent round the closed polygon."""
    d = []
    n = len(pts)
    for i in range(n):
        dx, dy = pts[(i + 1) % n][0] - pts[i][0], pts[(i + 1) % n][1] - pts[i][1]
        if dx or dy:
            d.append(math.atan2(dy, dx))
    t = 0.0
    for i in range(len(d)):
        a = d[(i + 1) % len(d)] - d[i]
        t += (a + math.pi) % (2 * math.pi) - math.pi
    return t / (2 * math.pi)


def counter_clockwise(pts):
    t = turning(pts)
    s = t if abs(t) > 0.5 else signed_area(pts)
    return pts if s > 0 else pts[::-1]


def winding(x, y, pts):
    w = 0
    n = len(pts)
    for i in range(n):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
        cross = (bx - ax) * (y - ay) - (x - ax) * (by - ay)
        if ay <= y < by and cross > 0:
            w += 1
        elif by <= y < ay and cross < 0:
            w -= 1
    return w


def winding_union(rings):
    rings = [counter_clockwise(p) for p in rings]
    faces = polygonize(unary_union([LineString(p + p[:1]) for p in rings]))
    kept = []
    for f in faces:
        q = f.representative_point()
        if sum(winding(q.x, q.y, p) for p in rings if Polygon(p).envelope.intersects(q)) > 0:
            kept.append(f)
    return unary_union(kept)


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
                    u = winding_union(ins)
                r = unary_union(outs).difference(unary_union(holes))
                print('%s %.9g %.9g %.9g' % (name, u.area, r.area, u.symmetric_difference(r).area))


if __name__ == '__main__':
    main(sys.argv[1])
