#!/usr/bin/python3
"""Independent measures for the contouring tests, with shapely.

Input file: blocks of
  glyph NAME DIST JOIN        (JOIN: round or mitre; DIST < 0 shrinks)
  orig                        then one line per contour of the flattened original: x y x y ...
  result                      then one line per contour of the flattened result
  end
Output, one line per glyph:
  NAME buffer_area result_evenodd_area result_signed_area result_simple
buffer_area: area of the original's even-odd region buffered by DIST with
the join; result_evenodd_area: area of the result's even-odd region;
result_signed_area: the sum of the result contours' signed areas;
result_simple: 1 when no result contour crosses itself.
"""
import sys

from shapely.geometry import Polygon
from shapely.validation import explain_validity


def region(contours):
    geom = None
    for c in contours:
        if len(c) < 3:
            continue
        p = Polygon(c)
        if not p.is_valid:
            p = p.buffer(0)
        geom = p if geom is None else geom.symmetric_difference(p)
    return geom


def signed(c):
    s = 0.0
    for i in range(len(c)):
        x0, y0 = c[i]
        x1, y1 = c[(i + 1) % len(c)]
        s += x0 * y1 - x1 * y0
    return s / 2


def read_blocks(path):
    """The glyph blocks of an input file: name, dist, join, orig and result
    (lists of contours, each a list of (x, y))."""
    blocks = []
    cur = None
    part = None
    for line in open(path):
        w = line.split()
        if not w:
            continue
        if w[0] == 'glyph':
            cur = {'name': w[1], 'dist': float(w[2]), 'join': w[3], 'orig': [], 'result': []}
        elif w[0] in ('orig', 'result'):
            part = w[0]
        elif w[0] == 'end':
            blocks.append(cur)
        else:
            v = list(map(float, w))
            cur[part].append(list(zip(v[0::2], v[1::2])))
    return blocks


def main(path):
    for b in read_blocks(path):
        o = region(b['orig'])
        style = 1 if b['join'] == 'round' else 2
        buf = o.buffer(b['dist'], resolution=32, join_style=style, mitre_limit=1000.0) if o else None
        r = region(b['result'])
        simple = all(len(c) < 3 or Polygon(c).is_valid for c in b['result'])
        print(b['name'], buf.area if buf else 0.0, r.area if r else 0.0,
              sum(signed(c) for c in b['result']), 1 if simple else 0)


if __name__ == '__main__':
    main(sys.argv[1])
