#!/usr/bin/python3
"""How far a contouring result lies from shapely's buffer, along the boundaries.

Input file: blocks as for contour_buffer.py:
  glyph NAME DIST JOIN        (JOIN: round or mitre; DIST < 0 shrinks)
  orig                        then one line per contour of the flattened original: x y x y ...
  result                      then one line per contour of the flattened result
  end
Both outlines are taken as their nonzero fills (noded, every face whose
winding number is not 0, as union_oracle.py builds them).  Output, one line
per glyph:
  NAME mean_distance max_distance outside_area buffer_area result_area
mean_distance: the mean, over points every STEP units along both
boundaries (the result's and the buffer's), of the distance to the other
boundary; max_distance: the largest of them; outside_area: the area of the
result's fill outside the original's fill.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contour_buffer import read_blocks  # noqa: E402
from union_oracle import nonzero  # noqa: E402

STEP = 1.0


def samples(geom):
    """Points every STEP units along the boundary of a (multi)polygon."""
    pts = []
    b = geom.boundary
    for line in getattr(b, 'geoms', [b]):
        n = max(1, int(math.ceil(line.length / STEP)))
        pts += [line.interpolate(i * line.length / n) for i in range(n)]
    return pts


def rings(contours):
    """The contours without a closing copy of the first point, of 3 or more points."""
    out = []
    for ring in contours:
        ring = list(ring)
        if len(ring) > 1 and ring[0] == ring[-1]:
            ring.pop()
        if len(ring) >= 3:
            out.append(ring)
    return out


def main(path):
    blocks = read_blocks(path)
    for b in blocks:
        orig = nonzero(rings(b['orig']))
        res = nonzero(rings(b['result']))
        style = 1 if b['join'] == 'round' else 2
        buf = orig.buffer(b['dist'], resolution=32, join_style=style, mitre_limit=1000.0)
        if buf.is_empty or res.is_empty:
            print(b['name'], 1e9, 1e9, res.area, buf.area, res.area)
            continue
        bb, rb = buf.boundary, res.boundary
        d = [p.distance(bb) for p in samples(res)]
        d += [p.distance(rb) for p in samples(buf)]
        print(b['name'], sum(d) / len(d), max(d), res.difference(orig).area, buf.area, res.area)


if __name__ == '__main__':
    main(sys.argv[1])
