#!/usr/bin/python3
"""Writes the outlines of a font's glyphs as fontTools' pens draw them, as
point arrays with the outline library's labels:

  outline_points.py <font> <font number> <step> <out> [<first>]

One line per glyph index first, first + step, first + 2*step, ... (first 0
unless given): the glyph index, a mark, the
point count, then label x y per point. Labels: 12 contour start, 13
on-curve, 14 control point. Quadratic segments keep their implied on-curve
points as explicit points (label 13); every contour is closed by repeating
its first point unless its last point already equals it; in CFF fonts a
contour of a lone start point (no segment) is left out, as FreeType leaves
it out (a one-point 'glyf' contour stays, as in FreeType).

The mark is 1 for a 'glyf' composite that itself, or one of whose
components at any depth, has a left side bearing other than its xMin:
FreeType places such glyphs by their side bearing, fontTools by their
coordinates; else 0.
"""
import sys

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont


class Recorder(BasePen):
    def __init__(self, glyphset, cff):
        super().__init__(glyphset)
        self.pts = []
        self.start = None
        self.cff = cff

    def _moveTo(self, p):
        self.start = len(self.pts)
        self.pts.append((12, p))

    def _lineTo(self, p):
        self.pts.append((13, p))

    def _curveToOne(self, p1, p2, p3):
        self.pts += [(14, p1), (14, p2), (13, p3)]

    def _qCurveToOne(self, p1, p2):
        self.pts += [(14, p1), (13, p2)]

    def _closePath(self):
        first = self.pts[self.start][1]
        if len(self.pts) - self.start < 2 and self.cff:
            del self.pts[self.start:]
        elif len(self.pts) - self.start < 2:
            self.pts.append((13, first))
        elif self.pts[-1][1] != first:
            self.pts.append((13, first))

    _endPath = _closePath


def shifted_component(font, name, depth=0):
    glyf = font['glyf'] if 'glyf' in font else None
    if glyf is None or depth > 8 or not glyf[name].isComposite():
        return False
    if depth == 0 and glyf[name].xMin != font['hmtx'][name][1]:
        return True
    for c in glyf[name].components:
        g = glyf[c.glyphName]
        if hasattr(g, 'xMin') and g.numberOfContours != 0 and g.xMin != font['hmtx'][c.glyphName][1]:
            return True
        if shifted_component(font, c.glyphName, depth + 1):
            return True
    return False


def main():
    path, number, step, out = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    first = int(sys.argv[5]) if len(sys.argv) > 5 else 0
    font = TTFont(path, fontNumber=number, lazy=True)
    gs = font.getGlyphSet()
    order = font.getGlyphOrder()
    with open(out, 'w') as f:
        for gid in range(first, len(order), step):
            pen = Recorder(gs, 'glyf' not in font)
            gs[order[gid]].draw(pen)
            mark = 1 if shifted_component(font, order[gid]) else 0
            f.write('%d %d %d %s\n' % (gid, mark, len(pen.pts),
                                        ' '.join('%d %.4f %.4f' % (k, p[0], p[1]) for k, p in pen.pts)))


main()
