#!/usr/bin/python3
"""A copied glyph against its source glyph, as fontTools reads both fonts:

  name NAME               the target glyph's name
  components GID ...      the target composite's component glyph ids (just
                          "components" for a glyph that is none)
  program N M             instruction bytes of the target and of the source
                          glyph (0 for a glyph without, and in a CFF font)
  contours N M            contours of both, composites decomposed
  outline same|differ     both decomposed outlines as cubic pieces (a
                          quadratic piece raised exactly), the source's
                          scaled to the target's units per em; the points of
                          each piece may differ by TOLERANCE, a contour may
                          start at another of its on-curve points and its
                          closing line to the start may be left out
  advance A B             the target's advance, the source's scaled

usage: copied_glyph.py SOURCE SGID TARGET TGID TOLERANCE
"""
import sys

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont


class CubicRecorder(BasePen):
    """Contours as lists of (end point, control points) pieces."""

    def __init__(self, glyphset, scale):
        super().__init__(glyphset)
        self.scale = scale
        self.contours = []
        self.start = None

    def p(self, pt):
        return (pt[0] * self.scale, pt[1] * self.scale)

    def _moveTo(self, pt):
        self.contours.append([])
        self.start = self.p(pt)
        self.contours[-1].append(('M', self.start))

    def _lineTo(self, pt):
        self.contours[-1].append(('L', self.p(pt)))

    def _curveToOne(self, p1, p2, p3):
        self.contours[-1].append(('C', self.p(p1), self.p(p2), self.p(p3)))

    def _closePath(self):
        c = self.contours[-1]
        if len(c) > 1 and c[-1][0] == 'L' and near(c[-1][1], self.start, 1e-9):
            c.pop()

    def _endPath(self):
        self._closePath()


def near(a, b, tol):
    return abs(a[0] - b[0]) <= tol and abs(a[1] - b[1]) <= tol


def pieces(contour):
    """The pieces of a closed contour as (start, kind, points) from its
    start point, the closing line made explicit."""
    out = []
    cur = contour[0][1]
    for seg in contour[1:]:
        out.append((cur, seg[0], seg[1:]))
        cur = seg[-1]
    if not near(cur, contour[0][1], 1e-9):
        out.append((cur, 'L', (contour[0][1],)))
    return out


def same_piece(a, b, tol):
    return (a[1] == b[1] and near(a[0], b[0], tol) and len(a[2]) == len(b[2]) and
            all(near(x, y, tol) for x, y in zip(a[2], b[2])))


def same_contour(a, b, tol):
    pa, pb = pieces(a), pieces(b)
    if len(pa) != len(pb):
        return False
    for k in range(len(pb)):
        rot = pb[k:] + pb[:k]
        if all(same_piece(x, y, tol) for x, y in zip(pa, rot)):
            return True
    return False


def record(font, gid, scale):
    gs = font.getGlyphSet()
    pen = CubicRecorder(gs, scale)
    gs[font.getGlyphOrder()[gid]].draw(pen)
    return pen.contours


def program(font, name):
    if 'glyf' not in font:
        return 0
    g = font['glyf'][name]
    return len(g.program.getBytecode()) if hasattr(g, 'program') else 0


def main():
    src, sgid = TTFont(sys.argv[1]), int(sys.argv[2])
    tgt, tgid = TTFont(sys.argv[3]), int(sys.argv[4])
    tol = float(sys.argv[5])
    sname, tname = src.getGlyphOrder()[sgid], tgt.getGlyphOrder()[tgid]
    scale = tgt['head'].unitsPerEm / src['head'].unitsPerEm
    print('name', tname)
    comps = []
    if 'glyf' in tgt and tgt['glyf'][tname].isComposite():
        comps = [tgt.getGlyphID(c.glyphName) for c in tgt['glyf'][tname].components]
    print(' '.join(['components'] + [str(c) for c in comps]))
    print('program', program(tgt, tname), program(src, sname))
    a, b = record(src, sgid, scale), record(tgt, tgid, 1.0)
    print('contours', len(b), len(a))
    same = len(a) == len(b) and all(same_contour(x, y, tol) for x, y in zip(a, b))
    print('outline', 'same' if same else 'differ')
    print('advance', tgt['hmtx'][tname][0], round(src['hmtx'][sname][0] * scale))


if __name__ == '__main__':
    main()
