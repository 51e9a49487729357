#!/usr/bin/python3
"""Writes glyph outlines as point arrays with the outline library's labels,
read with fontTools, as a fixture for the outline conversion tests.

  cubic <font> <count> <out>      'CFF ' outlines: 12 start, 13 on-curve, 14 control
  quadratic <font> <count> <out>  'glyf' outlines: 12 start, 13 on-curve, 14 control
  composite <font> <count> <out>  composite 'glyf' glyphs decomposed, labels as
                                  quadratic; the name field is the glyph index

One glyph per line: name, point count, then label x y per point.  Every
contour is closed by repeating its first point (label 13).  Glyphs are taken
in glyph order, skipping empty and composite ones, every step-th glyph so that
the whole font is sampled.
"""
import sys

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont


class Recorder(BasePen):
    def __init__(self, glyphset):
        super().__init__(glyphset)
        self.pts = []
        self.start = None

    def _moveTo(self, p):
        self.start = len(self.pts)
        self.pts.append((12, p))

    def _lineTo(self, p):
        self.pts.append((13, p))

    def _curveToOne(self, p1, p2, p3):
        self.pts += [(14, p1), (14, p2), (13, p3)]

    def _closePath(self):
        first = self.pts[self.start][1]
        if self.pts[-1][1] != first or len(self.pts) - self.start < 2:
            self.pts.append((13, first))

    _endPath = _closePath


def cubic(font, count):
    gs = font.getGlyphSet()
    order = font.getGlyphOrder()
    step = max(1, len(order) // count)
    for name in order[::step]:
        pen = Recorder(gs)
        gs[name].draw(pen)
        if pen.pts:
            yield name, pen.pts


def quadratic(font, count, composites=False):
    glyf = font['glyf']
    order = font.getGlyphOrder()
    if composites:
        order = [n for n in order if glyf[n].isComposite()]
    step = max(1, len(order) // count)
    for name in order[::step]:
        g = glyf[name]
        if g.isComposite() != composites or (not composites and g.numberOfContours <= 0):
            continue
        coords, ends, flags = g.getCoordinates(glyf)
        pts, s = [], 0
        for e in ends:
            c = [(13 if flags[i] & 1 else 14, coords[i]) for i in range(s, e + 1)]
            c[0] = (12, c[0][1]) if c[0][0] == 13 else c[0]
            if c[0][0] != 12:
                # start on an on-curve point
                r = next((i for i, q in enumerate(c) if q[0] == 13), None)
                if r is None:
                    s = e + 1
                    continue
                c = c[r:] + c[:r]
                c[0] = (12, c[0][1])
            c.append((13, c[0][1]))
            pts += c
            s = e + 1
        if pts:
            yield (str(font.getGlyphID(name)) if composites else name), pts


def main():
    kind, path, count, out = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    font = TTFont(path, fontNumber=0)
    if kind == 'cubic':
        glyphs = cubic(font, count)
    else:
        glyphs = quadratic(font, count, kind == 'composite')
    with open(out, 'w') as f:
        for name, pts in list(glyphs)[:count]:
            f.write('%s %d %s\n' % (name, len(pts), ' '.join(
                '%d %g %g' % (k, p[0], p[1]) for k, p in pts)))


main()
