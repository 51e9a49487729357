#!/usr/bin/env python3
"""Regions of contour trees and their buffers for the offset, line-width and
rounding tests (shapely).

Usage: region_ops.py INPUT
  INPUT holds blocks:
    "case NAME OP ARGS..." with OP one of
      buffer D MITRE_LIMIT       the input region buffered by D, mitre joins
      round D                    the input region buffered by D, round joins
      line W CAP JOIN MITRE      the input lines ("l" lines) buffered by W with
                                 cap 1 round, 2 flat, 3 square and join 1
                                 round, 2 mitre, 3 bevel
      open R                     buffer(-R).buffer(R), round joins
      close R                    buffer(R).buffer(-R), round joins
      rule RULE                  the input rings ("r" lines, each as it runs)
                                 filled by the winding rule nonzero, evenodd,
                                 positive or twice (a winding of at least two)
    "i ID PARENT x0 y0 x1 y1 ..."   an input contour (PARENT -1 at the top)
    "l x0 y0 x1 y1 ..."             an input polyline
    "r x0 y0 x1 y1 ..."             an input closed polyline (a ring)
    "o ID PARENT x0 y0 ..."         a result contour
    "end"
  A region of a contour tree: each contour's area less the region of its
  inner contours, the top-level ones united. An input contour that crosses
  itself is filled as the operations fill it (input_poly). For each block one line
  "NAME A_EXPECTED A_RESULT A_SYMDIFF".
"""
import sys
from shapely.geometry import LinearRing, LineString, Polygon
from shapely.ops import unary_union

from winding_fill import filled, rule_fill

try:
    from shapely.validation import make_valid
except ImportError:  # older shapely
    def make_valid(p):
        return p.buffer(0)


def poly(vals):
    pts = list(zip(vals[0::2], vals[1::2]))
    if len(pts) < 3:
        return Polygon()
    return make_valid(Polygon(pts))


def input_poly(vals):
    """An input contour as the operations fill it: one that crosses itself
    fills the area it winds round a positive number of times, turned
    counter-clockwise (winding_fill.py), where make_valid would keep a lobe
    that runs the other way."""
    return filled(list(zip(vals[0::2], vals[1::2])))


def region(contours):
    kids = {}
    for cid, (parent, p) in contours.items():
        kids.setdefault(parent, []).append(cid)

    def of(cid):
        inner = [of(k) for k in kids.get(cid, [])]
        p = contours[cid][1]
        return p.difference(unary_union(inner)) if inner else p

    return unary_union([of(c) for c in kids.get(-1, [])])


def main(path):
    name, op, ins, lines, outs = None, None, {}, [], {}
    with open(path) as f:
        for line in f:
            w = line.split()
            if not w:
                continue
            if w[0] == 'case':
                name, op, ins, lines, outs = w[1], w[2:], {}, [], {}
            elif w[0] in ('i', 'o'):
                vals = [float(v) for v in w[3:]]
                if w[0] == 'i':
                    ins[int(w[1])] = (int(w[2]), input_poly(vals))
                else:
                    outs[int(w[1])] = (int(w[2]), poly(vals))
            elif w[0] in ('l', 'r'):
                vals = [float(v) for v in w[1:]]
                pts = list(zip(vals[0::2], vals[1::2]))
                if op[0] == 'rule':
                    lines.append(pts)
                else:
                    lines.append(LineString(pts) if w[0] == 'l' else LinearRing(pts))
            elif w[0] == 'end':
                kind = op[0]
                if kind == 'buffer':
                    e = region(ins).buffer(float(op[1]), join_style=2, mitre_limit=float(op[2]))
                elif kind == 'round':
                    e = region(ins).buffer(float(op[1]), resolution=256)
                elif kind == 'line':
                    e = unary_union([l.buffer(float(op[1]), resolution=256, cap_style=int(op[2]),
                                              join_style=int(op[3]), mitre_limit=float(op[4]))
                                     for l in lines])
                elif kind == 'rule':
                    e = rule_fill(lines, op[1])
                elif kind == 'open':
                    r = float(op[1])
                    e = region(ins).buffer(-r, resolution=256).buffer(r, resolution=256)
                elif kind == 'close':
                    r = float(op[1])
                    e = region(ins).buffer(r, resolution=256).buffer(-r, resolution=256)
                else:
                    raise SystemExit('unknown operation ' + kind)
                r = region(outs)
                print('%s %.9g %.9g %.9g' % (name, e.area, r.area, e.symmetric_difference(r).area))


if __name__ == '__main__':
    main(sys.argv[1])
