#!/usr/bin/python3
"""The nonzero fill of glyph outlines, for the one-outline union sweep.

  union_oracle.py <font> [--font <number>] [<shard> <shards> | --glyph <name> | --most <count>]
  union_oracle.py <outlines> --outlines

Every glyph with at least two contours, and every composite glyph, in font
units, of the font (of a collection: font 0, or the one --font names); with
a shard, only the glyphs whose index in the glyph order is shard modulo
shards (the cases of a sweep run side by side, each on its own shard, so
that none of them waits for the whole font; one shard of many is a sample);
with --glyph, that glyph alone; with --most, the count glyphs with the most
points (the glyphs of overlap_glyphs.py's "most": of a CFF font the four
times count glyphs with the longest charstrings are drawn, and of them the
count with the most points are taken, in that order).  With --outlines the
outlines come from a file instead of a font (a first line "upem U", then
one outline a line: name, "be" or "qq", the point count and label x y per
point, as the glyph lines below give them), every one of them.  The contours are flattened (32 pieces per curve), noded with shapely
and every face of the arrangement is kept when its winding number is not 0.
A first line "glyphs N upem U" counts the glyph lines that follow, so that a
reader can tell that it read them all, and gives the font's units per em.  One glyph per line:

  name composite area counters
  nbe (label x y) * nbe       cubic outline: 12 start, 13 on-curve, 14 control
  nqq (label x y) * nqq       quadratic outline ('glyf' fonts, else 0): each
                              contour from an on-curve point (the implied
                              one when it has none), closed by a copy
  nrings (npts (x y) * npts) * nrings
                              the fill as rings (even-odd over all of them)

area is the area of the fill, counters the number of its holes of a
hundredth of a square unit or more (-1 when parts of the fill touch each
other, where the count is not fixed).
"""
import sys
from itertools import chain

import numpy as np
from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont
from shapely.geometry import LineString, Polygon
from shapely.ops import polygonize, unary_union

STEPS = 32
# The weights of the flattened points of a curve (s = i / STEPS, u = 1 - s),
# made once: each is the product that the point's sum takes, in its order
# (u ** 3 * a + 3 * u * u * s * b + 3 * u * s * s * c + s ** 3 * d for a
# cubic, u * u * a + 2 * u * s * b + s * s * d for a quadratic), so that the
# points are the same to the bit as when each is worked out in full.
CUBIC = [((1 - i / STEPS) ** 3, 3 * (1 - i / STEPS) * (1 - i / STEPS) * (i / STEPS),
          3 * (1 - i / STEPS) * (i / STEPS) * (i / STEPS), (i / STEPS) ** 3) for i in range(1, STEPS + 1)]
QUADRATIC = [((1 - i / STEPS) * (1 - i / STEPS), 2 * (1 - i / STEPS) * (i / STEPS), (i / STEPS) * (i / STEPS))
             for i in range(1, STEPS + 1)]


# The same weights as columns, for all curves of a contour at once (the
# same products and sums, element by element, in the same order).
CW = [np.array([w[j] for w in CUBIC]) for j in range(4)]
QW = [np.array([w[j] for w in QUADRATIC]) for j in range(3)]


def flattened(params, weights):
    """The flattened points of the curves (a row of x and y values each:
    start, controls, end), each row of STEPS points."""
    c = np.array(params, dtype=float)
    n = len(weights)
    xs, ys = weights[0] * c[:, 0:1], weights[0] * c[:, 1:2]
    for j in range(1, n):
        xs = xs + weights[j] * c[:, 2 * j:2 * j + 1]
        ys = ys + weights[j] * c[:, 2 * j + 1:2 * j + 2]
    return [list(zip(x, y)) for x, y in zip(xs.tolist(), ys.tolist())]


def assembled(items, kinds, cubics, quads):
    """A ring of the points in items, where each None is the next curve of
    kinds (0 the next of cubics, 1 of quads), flattened."""
    if not kinds:
        return items
    curves = (iter(flattened(cubics, CW) if cubics else []), iter(flattened(quads, QW) if quads else []))
    kinds = iter(kinds)
    ring = []
    for p in items:
        if p is None:
            ring += next(curves[next(kinds)])
        else:
            ring.append(p)
    return ring


class Recorder(BasePen):
    """The glyph's points as labelled lines and the contours flattened to
    rings; a contour's curves are flattened together when it closes (a
    None in cur holds the place of a curve's points)."""
    C3 = CUBIC[-1]
    Q3 = QUADRATIC[-1]

    def __init__(self, glyphset):
        super().__init__(glyphset)
        self.pts, self.cur, self.rings = [], [], []
        self.cubics, self.quads, self.kinds, self.count = [], [], [], 0

    def _moveTo(self, p):
        self.start = len(self.pts)
        self.pts.append((12,) + tuple(p))
        self.last = tuple(p)
        self.cur = [self.last]
        self.cubics, self.quads, self.kinds, self.count = [], [], [], 1

    def _lineTo(self, p):
        self.pts.append((13,) + tuple(p))
        self.last = tuple(p)
        self.cur.append(self.last)
        self.count += 1

    def _curveToOne(self, p1, p2, p3):
        a = self.last
        self.pts += [(14,) + tuple(p1), (14,) + tuple(p2), (13,) + tuple(p3)]
        ax, ay, bx, by, cx, cy, dx, dy = a[0], a[1], p1[0], p1[1], p2[0], p2[1], p3[0], p3[1]
        self.cubics.append((ax, ay, bx, by, cx, cy, dx, dy))
        w0, w1, w2, w3 = self.C3
        self.last = (w0 * ax + w1 * bx + w2 * cx + w3 * dx, w0 * ay + w1 * by + w2 * cy + w3 * dy)
        self.cur.append(None)
        self.kinds.append(0)
        self.count += STEPS

    def _qCurveToOne(self, p1, p2):
        a = self.last
        c1 = tuple(a[j] + 2 * (p1[j] - a[j]) / 3 for j in (0, 1))
        c2 = tuple(p2[j] + 2 * (p1[j] - p2[j]) / 3 for j in (0, 1))
        self.pts += [(14,) + c1, (14,) + c2, (13,) + tuple(p2)]
        ax, ay, bx, by, dx, dy = a[0], a[1], p1[0], p1[1], p2[0], p2[1]
        self.quads.append((ax, ay, bx, by, dx, dy))
        w0, w1, w2 = self.Q3
        self.last = (w0 * ax + w1 * bx + w2 * dx, w0 * ay + w1 * by + w2 * dy)
        self.cur.append(None)
        self.kinds.append(1)
        self.count += STEPS

    def _closePath(self):
        first = self.pts[self.start][1:]
        if self.pts[-1][1:] != first:
            self.pts.append((13,) + first)
        if self.count >= 3:
            self.rings.append(assembled(self.cur, self.kinds, self.cubics, self.quads))
        self.cur = []
        self.cubics, self.quads, self.kinds, self.count = [], [], [], 0

    _endPath = _closePath


def winding(rings, px, py, weights=None):
    """Winding numbers of the points (arrays) around the rings: the edges
    of all rings against all points at once, in blocks of points; with
    weights, each ring counted as often as its weight says."""
    sizes = [len(r) for r in rings]
    a = np.fromiter(chain.from_iterable(chain.from_iterable(rings)), dtype=float).reshape(-1, 2)
    # each ring's edges run to its next point, the last one back to its first
    nxt = np.arange(1, len(a) + 1)
    s = 0
    for n in sizes:
        nxt[s + n - 1] = s
        s += n
    x0, y0, x1, y1 = a[:, 0], a[:, 1], a[nxt, 0], a[nxt, 1]
    dx, dy = x1 - x0, y1 - y0
    px = np.asarray(px, dtype=float)
    py = np.asarray(py, dtype=float)
    w = np.zeros(len(px), dtype=int)
    step = max(1, 1000000 // max(1, len(a)))
    ew = None if weights is None else np.repeat(np.asarray(weights, dtype=int), sizes)
    for b in range(0, len(px), step):
        qx, qy = px[b:b + step, None], py[b:b + step, None]
        up = (y0 <= qy) & (y1 > qy)
        dn = (y0 > qy) & (y1 <= qy)
        cr = dx * (qy - y0) - (qx - x0) * dy
        if ew is None:
            w[b:b + step] = np.count_nonzero(up & (cr > 0), axis=1) - np.count_nonzero(dn & (cr < 0), axis=1)
        else:
            w[b:b + step] = ((up & (cr > 0)) * ew).sum(axis=1) - ((dn & (cr < 0)) * ew).sum(axis=1)
    return w


def nonzero(rings):
    # Rings that repeat another point for point (copies of a contour) are
    # noded once and wind as often as they come: the same fill, without the
    # noding of lines lying on each other again and again.
    seen = {}
    for r in rings:
        key = tuple(r)
        seen[key] = seen.get(key, 0) + 1
    weights = None
    if len(seen) < len(rings):
        rings = [list(key) for key in seen]
        weights = list(seen.values())
    lines = unary_union([LineString(r + [r[0]]) for r in rings])
    faces = list(polygonize(lines))
    if not faces:
        return Polygon()
    pts = np.array([f.representative_point().coords[0] for f in faces], dtype=float)
    w = winding(rings, pts[:, 0], pts[:, 1], weights)
    keep = [f for f, n in zip(faces, w) if n != 0]
    return unary_union(keep) if keep else Polygon()


def placed(font, name, depth=0):
    """The glyph's 'glyf' contours as (x, y, on-curve) points placed as the
    glyph set draws them: a simple glyph moved by its advance's left side
    bearing less its xMin (where the two differ), a composite as its
    components drawn so, each transformed."""
    glyf = font['glyf']
    g = glyf[name]
    if g.isComposite():
        out = []
        for c in g.components if depth < 8 else []:
            base, t = c.getComponentInfo()
            xx, xy, yx, yy, dx, dy = t
            for contour in placed(font, base, depth + 1):
                out.append([(xx * x + yx * y + dx, xy * x + yy * y + dy, on) for x, y, on in contour])
        return out
    coords, ends, flags = g.getCoordinates(glyf)
    dx = font['hmtx'][name][1] - g.xMin if hasattr(g, 'xMin') else 0
    out, s = [], 0
    for e in ends:
        points = [coords[i] for i in range(s, e + 1)]
        out.append([(p[0] + dx, p[1], f & 1) for p, f in zip(points, flags[s:e + 1])])
        s = e + 1
    return out


def quadratic(font, name):
    """The glyph's 'glyf' points (placed), composites decomposed."""
    out = []
    for c in placed(font, name):
        if len(c) < 2:
            continue
        on = [i for i, p in enumerate(c) if p[2]]
        if on:
            c = c[on[0]:] + c[:on[0]]
        else:
            # only off-curve points: from the implied point after the last
            c = [((c[-1][0] + c[0][0]) / 2, (c[-1][1] + c[0][1]) / 2, 1)] + c
        out.append((12, c[0][0], c[0][1]))
        out += [(13 if p[2] else 14, p[0], p[1]) for p in c[1:]]
        out.append((13, c[0][0], c[0][1]))
    return out


def outline_rings(kind, pts):
    """The rings of a BE (12 start, 13 on-curve, 14 the two controls of a
    cubic) or QQ outline (14 controls, two of them implying an on-curve
    point between), each curve in STEPS pieces as the Recorder draws it."""
    rings, cur = [], None
    contours = []
    for p in pts:
        if p[0] == 12:
            cur = []
            contours.append(cur)
        if cur is not None:
            cur.append(p)
    c3, q3 = CUBIC[-1], QUADRATIC[-1]
    for c in contours:
        items = [(c[0][1], c[0][2])]
        a = items[0]
        cubics, quads, kinds, count = [], [], [], 1
        i, last = 1, len(c) - 1
        while i <= last:
            k, x, y = c[i]
            if k != 14 or i == last:
                a = (x, y)
                items.append(a)
                count += 1
                i += 1
                continue
            if kind == 'be' and i + 2 <= last:
                b, cc, d = c[i][1:], c[i + 1][1:], c[i + 2][1:]
                cubics.append((a[0], a[1], b[0], b[1], cc[0], cc[1], d[0], d[1]))
                w0, w1, w2, w3 = c3
                a = (w0 * a[0] + w1 * b[0] + w2 * cc[0] + w3 * d[0], w0 * a[1] + w1 * b[1] + w2 * cc[1] + w3 * d[1])
                items.append(None)
                kinds.append(0)
                count += STEPS
                i += 3
                continue
            b, e = c[i][1:], c[i + 1][1:]
            if c[i + 1][0] == 14:
                e = ((b[0] + e[0]) / 2, (b[1] + e[1]) / 2)
            quads.append((a[0], a[1], b[0], b[1], e[0], e[1]))
            w0, w1, w2 = q3
            a = (w0 * a[0] + w1 * b[0] + w2 * e[0], w0 * a[1] + w1 * b[1] + w2 * e[1])
            items.append(None)
            kinds.append(1)
            count += STEPS
            i += 1 if c[i + 1][0] == 14 else 2
        if count >= 3:
            rings.append(assembled(items, kinds, cubics, quads))
    return rings


FORMATS = {}


def formatted(fmt, n, values):
    """n times fmt, joined by spaces, of the values (a flat sequence)."""
    f = FORMATS.get((fmt, n))
    if f is None:
        f = FORMATS[(fmt, n)] = ' '.join([fmt] * n)
    return f % tuple(values)


def touching(polys, boxes):
    """Whether two of the polygons intersect; those whose boxes (their
    shells' least and greatest x and y) do not overlap cannot."""
    if len(polys) < 2:
        return False
    b = np.array(boxes, dtype=float)
    for i in range(len(polys) - 1):
        near = np.nonzero((b[i + 1:, 0] <= b[i, 2]) & (b[i + 1:, 2] >= b[i, 0]) &
                          (b[i + 1:, 1] <= b[i, 3]) & (b[i + 1:, 3] >= b[i, 1]))[0]
        for j in near:
            if polys[i].intersects(polys[i + 1 + j]):
                return True
    return False


def fill_line(name, composite, rings, bepts, qqpts):
    shape = nonzero(rings)
    polys = list(getattr(shape, 'geoms', [shape])) if not shape.is_empty else []
    out_rings = []
    counters = 0
    boxes = []
    for p in polys:
        shell = np.asarray(p.exterior.coords)
        if len(polys) > 1:
            lo, hi = shell.min(axis=0), shell.max(axis=0)
            boxes.append((lo[0], lo[1], hi[0], hi[1]))
        out_rings.append(shell[:-1])
        for i in p.interiors:
            out_rings.append(np.asarray(i.coords)[:-1])
            # (a sliver of a hole, below a hundredth of a square unit, where
            # two flattened curves nearly run on each other, is none)
            if Polygon(i).area >= 0.01:
                counters += 1
    # parts of the fill that touch at points (a checker board): a union
    # may as well give one contour around them with holes
    if touching(polys, boxes):
        counters = -1
    out = [name, '1' if composite else '0', '%.1f' % shape.area, str(counters)]
    for pts in (bepts, qqpts):
        out.append(str(len(pts)))
        if pts:
            out.append(formatted('%s %.3f %.3f', len(pts), [v for p in pts for v in p]))
    out.append(str(len(out_rings)))
    for r in out_rings:
        out.append(str(len(r)))
        if len(r):
            out.append(formatted('%.3f', 2 * len(r), r.ravel().tolist()))
    return ' '.join(out)


def outlines(path):
    with open(path) as f:
        head = f.readline().split()
        lines = []
        for line in f:
            w = line.split()
            if len(w) < 3:
                continue
            name, kind, n = w[0], w[1], int(w[2])
            pts = [(int(w[3 + 3 * i]), float(w[4 + 3 * i]), float(w[5 + 3 * i])) for i in range(n)]
            lines.append(fill_line(name, False, outline_rings(kind, pts), pts if kind == 'be' else [],
                                   pts if kind == 'qq' else []))
    print('glyphs %d upem %s' % (len(lines), head[1]))
    for line in lines:
        print(line)


def main():
    args = sys.argv[1:]
    if len(args) == 2 and args[1] == '--outlines':
        outlines(args[0])
        return
    number = 0
    if len(args) >= 3 and args[1] == '--font':
        number = int(args[2])
        del args[1:3]
    font = TTFont(args[0], fontNumber=number) if args and args[0].endswith('.ttc') else TTFont(args[0])
    gs = font.getGlyphSet()
    tt = 'glyf' in font
    shard, shards, only, most = 0, 1, None, None
    if len(args) == 3 and args[1] == '--glyph':
        only = args[2]
    elif len(args) == 3 and args[1] == '--most':
        most = int(args[2])
    elif len(args) == 3:
        shard, shards = int(args[1]), int(args[2])
    elif len(args) != 1:
        sys.exit(__doc__)
    names = font.getGlyphOrder()
    recs = {}
    if most is not None:
        cand = names
        if 'CFF ' in font:
            cs = font['CFF '].cff.topDictIndex[0].CharStrings

            def size(n):
                c = cs[n]
                return len(c.bytecode) if getattr(c, 'bytecode', None) else 0
            cand = sorted(names, key=lambda n: -size(n))[:4 * most]
        for name in cand:
            rec = Recorder(gs)
            gs[name].draw(rec)
            if len(rec.pts) > 3:
                recs[name] = rec
        names = sorted(recs, key=lambda n: -len(recs[n].pts))[:most]
    lines = []
    for index, name in enumerate(names):
        if index % shards != shard or (only is not None and name != only):
            continue
        composite = tt and font['glyf'][name].isComposite()
        # a simple 'glyf' glyph draws at most a ring per contour
        if tt and not composite and font['glyf'][name].numberOfContours < 2:
            continue
        rec = recs.get(name)
        if rec is None:
            rec = Recorder(gs)
            gs[name].draw(rec)
        if len(rec.rings) < 2 and not composite:
            continue
        qq = quadratic(font, name) if tt else []
        lines.append(fill_line(name, composite, rec.rings, rec.pts, qq))
    print('glyphs %d upem %d' % (len(lines), font['head'].unitsPerEm))
    for line in lines:
        print(line)


if __name__ == '__main__':
    main()
