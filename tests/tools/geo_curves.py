#!/usr/bin/env python3
"""Reference values for the geometry library's curve conversions (tests/util).

Usage: geo_curves.py MODE ARGS...
  spline INPUT   lines "bc n x1 y1 .. xn yn [sx sy] [ex ey]" with bc one of
                 natural, left, right, both, periodic -> one line of unit
                 tangents "c1 s1 .. cn sn": scipy's CubicSpline over
                 chord-length knots (natural ends, ends clamped to the given
                 unit directions, or periodic), its derivative normalised.
  distance FONT INPUT
                 INPUT: blocks "glyph NAME" then lines "x y" of points sampled
                 on a converted outline, ended by "end". For each block: the
                 largest distance from those points to fontTools' outline of
                 the glyph, and from the outline to the points (both sampled
                 densely), in font units: "NAME d_to_curve d_from_curve".
"""
import sys

import numpy as np


def spline(path):
    from scipy.interpolate import CubicSpline
    out = []
    with open(path) as f:
        for line in f:
            v = line.split()
            if not v:
                continue
            bc, n = v[0], int(v[1])
            p = np.array([float(t) for t in v[2:2 + 2 * n]]).reshape(n, 2)
            rest = [float(t) for t in v[2 + 2 * n:]]
            d = np.sqrt(((p[1:] - p[:-1]) ** 2).sum(axis=1))
            t = np.concatenate([[0.0], np.cumsum(d)])
            if bc == 'natural':
                cs = CubicSpline(t, p, bc_type='natural')
            elif bc == 'periodic':
                cs = CubicSpline(t, p, bc_type='periodic')
            else:
                left = ((1, np.array(rest[0:2])) if bc in ('left', 'both') else (2, np.zeros(2)))
                rv = rest[2:4] if bc == 'both' else rest[0:2]
                right = ((1, np.array(rv)) if bc in ('right', 'both') else (2, np.zeros(2)))
                cs = CubicSpline(t, p, bc_type=(left, right))
            m = cs(t, 1)
            l = np.sqrt((m ** 2).sum(axis=1))
            m = m / l[:, None]
            out.append(' '.join('%.17g %.17g' % (a, b) for a, b in m))
    print('\n'.join(out))


def glyph_samples(glyphset, name, step):
    """Dense samples of a glyph's outline (lines and curves of every kind)."""
    from fontTools.pens.basePen import BasePen

    class Sampler(BasePen):
        def __init__(self, gs):
            super().__init__(gs)
            self.pts = []

        def _moveTo(self, p):
            self.cur = p
            self.start = p

        def _lineTo(self, p):
            self._segment(lambda t: (1 - t) * np.array(self.cur) + t * np.array(p), p)

        def _curveToOne(self, p1, p2, p3):
            a, b, c, d = (np.array(q, dtype=float) for q in (self.cur, p1, p2, p3))
            self._segment(lambda t: (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d, p3)

        def _qCurveToOne(self, p1, p2):
            a, b, c = (np.array(q, dtype=float) for q in (self.cur, p1, p2))
            self._segment(lambda t: (1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * c, p2)

        def _closePath(self):
            if tuple(self.cur) != tuple(self.start):
                self._lineTo(self.start)

        def _segment(self, f, end):
            # f takes a column of parameters and gives a row of points for
            # each (the whole segment in one evaluation).
            rough = f(np.linspace(0, 1, 9)[:, None])
            length = np.sqrt(((rough[1:] - rough[:-1]) ** 2).sum(axis=1)).sum()
            n = max(2, int(length / step) + 2)
            self.pts.extend(f(np.linspace(0, 1, n)[:, None]))
            self.cur = end

    pen = Sampler(glyphset)
    glyphset[name].draw(pen)
    return np.array(pen.pts)


def distance(font, path):
    from fontTools.ttLib import TTFont
    from scipy.spatial import cKDTree
    gs = TTFont(font).getGlyphSet()
    out = []
    name, pts = None, []
    with open(path) as f:
        for line in f:
            v = line.split()
            if not v:
                continue
            if v[0] == 'glyph':
                name, pts = v[1], []
            elif v[0] == 'end':
                curve = glyph_samples(gs, name, 0.25)
                mine = np.array(pts)
                d1 = cKDTree(curve).query(mine)[0].max()
                d2 = cKDTree(mine).query(curve)[0].max()
                out.append('%s %.6g %.6g' % (name, d1, d2))
            else:
                pts.append((float(v[0]), float(v[1])))
    print('\n'.join(out))


def main():
    mode = sys.argv[1]
    if mode == 'spline':
        spline(sys.argv[2])
    elif mode == 'distance':
        distance(sys.argv[2], sys.argv[3])
    else:
        sys.exit('unknown mode ' + mode)


if __name__ == '__main__':
    main()
