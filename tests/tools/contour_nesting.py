#!/usr/bin/python3
"""Writes which contours of a glyph lie inside which, as fontTools' pens
draw them:

  contour_nesting.py <font> <font number> <glyph name>...

One line per glyph: the glyph index, the contour count n, then for each
contour c (in drawing order) the count and the indices of the contours
whose first point lies inside c. Contours are flattened (each curve cut
into 64 pieces) and tested by the even-odd ray crossing rule; a contour of
a lone start point is left out, as outline_points.py leaves it out of CFF
glyphs.
"""
import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.ttLib import TTFont

STEPS = 64


def flatten(ops):
    contours = []
    cur = None
    start = None
    pos = None
    for op, args in ops:
        if op == "moveTo":
            cur = [args[0]]
            start = pos = args[0]
        elif op == "lineTo":
            cur.append(args[0])
            pos = args[0]
        elif op == "curveTo":
            # a run of cubic control points: cut into cubic pieces
            pts = list(args)
            while len(pts) >= 3:
                p1, p2, p3 = pts[0], pts[1], pts[2]
                for i in range(1, STEPS + 1):
                    t = i / STEPS
                    u = 1 - t
                    cur.append((u ** 3 * pos[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                                u ** 3 * pos[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
                pos = p3
                pts = pts[3:]
        elif op == "qCurveTo":
            pts = list(args)
            if pts[-1] is None:
                pts = pts[:-1]
                if start is None:
                    start = pts[-1]
            # implied on-curve points between consecutive controls
            ons = []
            for i in range(len(pts) - 1):
                c = pts[i]
                e = pts[i + 1] if i == len(pts) - 2 else ((pts[i][0] + pts[i + 1][0]) / 2,
                                                           (pts[i][1] + pts[i + 1][1]) / 2)
                ons.append((c, e))
            for c, e in ons:
                for i in range(1, STEPS + 1):
                    t = i / STEPS
                    u = 1 - t
                    cur.append((u * u * pos[0] + 2 * u * t * c[0] + t * t * e[0],
                                u * u * pos[1] + 2 * u * t * c[1] + t * t * e[1]))
                pos = e
        elif op in ("closePath", "endPath"):
            if cur and len(cur) > 1:
                contours.append(cur)
            cur = None
    return contours


def inside(p, poly):
    x, y = p
    n = len(poly)
    c = False
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            xc = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if x < xc:
                c = not c
    return c


def main():
    path, number = sys.argv[1], int(sys.argv[2])
    f = TTFont(path, fontNumber=number)
    gs = f.getGlyphSet()
    for name in sys.argv[3:]:
        pen = DecomposingRecordingPen(gs)
        gs[name].draw(pen)
        cs = flatten(pen.value)
        out = [str(f.getGlyphID(name)), str(len(cs))]
        for c in range(len(cs)):
            inner = [str(l) for l in range(len(cs)) if l != c and inside(cs[l][0], cs[c])]
            out.append(str(len(inner)))
            out.extend(inner)
        print(" ".join(out))


main()
