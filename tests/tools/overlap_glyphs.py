#!/usr/bin/python3
"""Glyph outlines whose parts overlap, as cubic Bezier point arrays for the
overlap removal tests, with the area of their filled (nonzero) shape.

  overlap_glyphs.py composites <font> <scale to>
      every composite glyph decomposed into one outline, when at least two of
      its components overlap
  overlap_glyphs.py all <font> <scale to> [<step>]
      every glyph with contours (area 0, flag 0); with a step, only every
      step-th glyph of the glyph order is drawn
  overlap_glyphs.py most <font> <scale to> <font number> <count>
      the count glyphs with the most points of that font of a collection
  overlap_glyphs.py marks <font> <scale to> <base,mark...>
      the base glyph with the combining mark placed at the base's advance
      (overlapping or not)

One glyph per line: name, an overlap flag (1 when parts overlap), the area
of the nonzero fill, the point count, then label x y per point (12 start,
13 on-curve, 14 control; quadratic curves are made cubic).
"""
import sys

from fontTools.pens.basePen import BasePen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from shapely.geometry import Polygon
from shapely.ops import unary_union


class Recorder(BasePen):
    def __init__(self, glyphset, scale):
        super().__init__(glyphset)
        self.pts, self.cur, self.rings = [], [], []
        self.f = scale

    def t(self, p):
        return (round(p[0] * self.f, 3), round(p[1] * self.f, 3))

    def _moveTo(self, p):
        self.start = len(self.pts)
        self.pts.append((12,) + self.t(p))
        self.cur = [self.t(p)]

    def _lineTo(self, p):
        self.pts.append((13,) + self.t(p))
        self.cur.append(self.t(p))

    def _curveToOne(self, p1, p2, p3):
        a = self.cur[-1]
        b, c, d = self.t(p1), self.t(p2), self.t(p3)
        self.pts += [(14,) + b, (14,) + c, (13,) + d]
        for i in range(1, 33):
            s = i / 32
            u = 1 - s
            self.cur.append((u ** 3 * a[0] + 3 * u * u * s * b[0] + 3 * u * s * s * c[0] + s ** 3 * d[0],
                             u ** 3 * a[1] + 3 * u * u * s * b[1] + 3 * u * s * s * c[1] + s ** 3 * d[1]))

    def _qCurveToOne(self, p1, p2):
        a = self.cur[-1]
        b, d = self.t(p1), self.t(p2)
        c1 = (a[0] + 2 * (b[0] - a[0]) / 3, a[1] + 2 * (b[1] - a[1]) / 3)
        c2 = (d[0] + 2 * (b[0] - d[0]) / 3, d[1] + 2 * (b[1] - d[1]) / 3)
        self.pts += [(14,) + c1, (14,) + c2, (13,) + d]
        for i in range(1, 33):
            s = i / 32
            u = 1 - s
            self.cur.append((u * u * a[0] + 2 * u * s * b[0] + s * s * d[0],
                             u * u * a[1] + 2 * u * s * b[1] + s * s * d[1]))

    def _closePath(self):
        first = self.pts[self.start][1:]
        if self.pts[-1][1:] != first or len(self.pts) - self.start < 2:
            self.pts.append((13,) + first)
        if len(self.cur) >= 3:
            self.rings.append(self.cur)
        self.cur = []

    _endPath = _closePath


def nonzero(rings):
    """Nonzero fill of the rings: winding numbers by orientation."""
    shape = Polygon()
    if not rings:
        return shape
    outer = [r for r in rings if Polygon(r).exterior.is_ccw == Polygon(rings[0]).exterior.is_ccw]
    inner = [r for r in rings if r not in outer]
    # rings of the first ring's sense fill, the others cut holes into the
    # fill of their own part; good enough for glyphs whose parts are clean
    shape = unary_union([Polygon(r).buffer(0) for r in outer])
    for r in inner:
        shape = shape.difference(Polygon(r).buffer(0))
    return shape


def emit(name, overlap, rec, area=None):
    if area is None:
        area = nonzero(rec.rings).area
    out = [name, '1' if overlap else '0', '%.1f' % area, str(len(rec.pts))]
    for p in rec.pts:
        out += [str(p[0]), repr(p[1]), repr(p[2])]
    print(' '.join(out))


def part(gs, name, scale, dx=0):
    rec = Recorder(gs, scale)
    gs[name].draw(TransformPen(rec, (1, 0, 0, 1, dx, 0)))
    return rec


def main():
    mode, fontfile, body = sys.argv[1], sys.argv[2], float(sys.argv[3])
    font = TTFont(fontfile, fontNumber=int(sys.argv[4]) if mode == 'most' else -1)
    gs = font.getGlyphSet()
    scale = body / font['head'].unitsPerEm
    if mode in ('all', 'most'):
        recs = []
        names = font.getGlyphOrder()
        if mode == 'most' and 'CFF ' in font:
            # drawing every glyph of a large collection font is slow: take
            # the glyphs with the longest charstrings as candidates
            cs = font['CFF '].cff.topDictIndex[0].CharStrings
            def size(n):
                c = cs[n]
                return len(c.bytecode) if getattr(c, 'bytecode', None) else 0
            names = sorted(names, key=lambda n: -size(n))[:4 * int(sys.argv[5])]
        if mode == 'all' and len(sys.argv) > 4:
            names = names[::int(sys.argv[4])]
        for name in names:
            rec = part(gs, name, scale)
            if len(rec.pts) > 3:
                recs.append((name, rec))
        if mode == 'most':
            recs.sort(key=lambda r: -len(r[1].pts))
            recs = recs[:int(sys.argv[5])]
        for name, rec in recs:
            emit(name, False, rec, 0.0)
    elif mode == 'composites':
        glyf = font['glyf']
        for name in font.getGlyphOrder():
            g = glyf[name]
            if not g.isComposite():
                continue
            shapes = []
            for c in g.components:
                rec = Recorder(gs, scale)
                t = getattr(c, 'transform', [[1, 0], [0, 1]])
                gs[c.glyphName].draw(TransformPen(rec, (t[0][0], t[0][1], t[1][0], t[1][1], c.x, c.y)))
                shapes.append(nonzero(rec.rings))
            hit = any(shapes[i].intersection(shapes[j]).area > 1.0
                      for i in range(len(shapes)) for j in range(i + 1, len(shapes)))
            if hit:
                emit(name, True, part(gs, name, scale))
    else:
        cmap = font.getBestCmap()
        for pair in sys.argv[4:]:
            b, m = (cmap[int(u, 16)] for u in pair.split(','))
            adv = font['hmtx'][b][0]
            rb, rm = part(gs, b, scale), part(gs, m, scale, adv)
            hit = nonzero(rb.rings).intersection(nonzero(rm.rings)).area > 1.0
            rb.pts += rm.pts
            rb.rings += rm.rings
            emit(b + '+' + m, hit, rb)


if __name__ == '__main__':
    main()
