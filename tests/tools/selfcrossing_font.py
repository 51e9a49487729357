#!/usr/bin/python3
"""Two fonts of one glyph, "knot", for the union of a contour crossing itself
beside four others: a closed curve round (500, 400) wound with two waves
(x = 240.169 cos t + 60 cos 7t, y = 237.324 sin t + 60 sin 5t, drawn by
380 cubics through points on it, its tangents those of a Catmull-Rom
spline), which crosses itself in loops at the top and bottom and folds
back on itself in four tight cusps, and four circles (four cubics each,
one of them running the other way) that overlap it: 1,193 points. OTF
holds it as CFF cubics, TTF as glyf quadratics (fontTools' cu2qu, one
unit of error), 1000 units per em, coordinates rounded to whole units.

usage: selfcrossing_font.py OUT.otf OUT.ttf
"""
import math
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import ControlBoundsPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen


def knot(n=380):
    """The cubics of the wound curve: (start, control, control, end) each, closed."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        pts.append((500 + 240.169 * math.cos(t) + 60 * math.cos(7 * t), 400 + 237.324 * math.sin(t) + 60 * math.sin(5 * t)))
    out = []
    for i in range(n):
        p0, p1, pm, p2 = pts[i], pts[(i + 1) % n], pts[i - 1], pts[(i + 2) % n]
        c1 = (p0[0] + (p1[0] - pm[0]) / 6, p0[1] + (p1[1] - pm[1]) / 6)
        c2 = (p1[0] - (p2[0] - p0[0]) / 6, p1[1] - (p2[1] - p0[1]) / 6)
        out.append((p0, c1, c2, p1))
    return out


def circle(cx, cy, r, ccw):
    """A circle as four cubics from its rightmost point."""
    c = 0.5523 * r
    p = [(cx + r, cy), (cx + r, cy + c), (cx + c, cy + r), (cx, cy + r), (cx - c, cy + r), (cx - r, cy + c),
         (cx - r, cy), (cx - r, cy - c), (cx - c, cy - r), (cx, cy - r), (cx + c, cy - r), (cx + r, cy - c),
         (cx + r, cy)]
    if not ccw:
        p.reverse()
    return [tuple(p[3 * i:3 * i + 4]) for i in range(4)]


def contours():
    return [knot(), circle(508.433, 575.962, 151.132, False), circle(607.597, 573.516, 138.590, True),
            circle(615.378, 613.455, 130.887, True), circle(631.994, 482.233, 112.800, True)]


def draw(pen):
    def pt(p):
        return (round(p[0]), round(p[1]))
    for cubics in contours():
        pen.moveTo(pt(cubics[0][0]))
        for _, c1, c2, end in cubics:
            pen.curveTo(pt(c1), pt(c2), pt(end))
        pen.closePath()


def build(path, tt):
    fb = FontBuilder(1000, isTTF=tt)
    fb.setupGlyphOrder(['.notdef', 'knot'])
    fb.setupCharacterMap({0x2740: 'knot'})
    if tt:
        glyphs = {}
        for name in ('.notdef', 'knot'):
            pen = TTGlyphPen(None)
            if name == 'knot':
                draw(Cu2QuPen(pen, 1.0, reverse_direction=False))
            glyphs[name] = pen.glyph()
        fb.setupGlyf(glyphs)
    else:
        strings = {}
        for name in ('.notdef', 'knot'):
            pen = T2CharStringPen(1000, None)
            if name == 'knot':
                draw(pen)
            strings[name] = pen.getCharString()
        fb.setupCFF('SelfCrossing', {'FullName': 'Self Crossing'}, strings, {})
    # the left side bearing the glyph's xMin (of its points)
    bounds = ControlBoundsPen(None)
    draw(bounds)
    fb.setupHorizontalMetrics({'.notdef': (500, 0), 'knot': (1000, bounds.bounds[0])})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({'familyName': 'Self Crossing', 'styleName': 'Regular'})
    fb.setupOS2()
    fb.setupPost()
    fb.save(path)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build(sys.argv[1], False)
    build(sys.argv[2], True)
