#!/usr/bin/env python3
"""Reference answers on glyph outlines for the geometry library tests.

Usage:
  geo_glyphs.py cbox FONT [NUMBER] GIDS_FILE
      one line "gid xmin ymin xmax ymax" per glyph id of GIDS_FILE: the box of
      all points, control points included (fontTools ControlBoundsPen).
  geo_glyphs.py polys INPUT
      INPUT holds glyph blocks: "glyph", contour lines "c x0 y0 x1 y1 ...",
      one line "p x0 y0 ..." of sample points, "end". For each glyph one line
      "depths d...", "areas a..." (fontTools AreaPen per contour) and
      "inside b..." (fontTools PointInsidePen, even-odd, over all contours).
      A depth is the number of other contours whose polygon (shapely) covers
      every vertex of the contour.
"""
import sys


def cbox(path, number, gids_file):
    from fontTools.pens.boundsPen import ControlBoundsPen
    from fontTools.ttLib import TTFont
    font = TTFont(path, fontNumber=number, lazy=True)
    order = font.getGlyphOrder()
    gs = font.getGlyphSet()
    with open(gids_file) as f:
        gids = [int(v) for v in f.read().split()]
    for gid in gids:
        # A lone moveto draws nothing; the glyph reader drops it.
        pen = ControlBoundsPen(gs, ignoreSinglePoints=True)
        gs[order[gid]].draw(pen)
        b = pen.bounds
        if b is None:
            print('%d none' % gid)
        else:
            print('%d %.9g %.9g %.9g %.9g' % (gid, b[0], b[1], b[2], b[3]))


def polys(path):
    from fontTools.pens.areaPen import AreaPen
    from fontTools.pens.pointInsidePen import PointInsidePen
    from shapely.geometry import Point, Polygon
    from shapely.prepared import prep

    def answer(contours, points):
        out = []
        shapes = [prep(Polygon(c)) for c in contours]
        depths = []
        for i, c in enumerate(contours):
            d = 0
            for j, s in enumerate(shapes):
                if j != i and all(s.covers(Point(p)) for p in c):
                    d += 1
            depths.append(d)
        out.append('depths ' + ' '.join(str(d) for d in depths))
        areas = []
        for c in contours:
            pen = AreaPen()
            pen.moveTo(c[0])
            for p in c[1:]:
                pen.lineTo(p)
            pen.closePath()
            areas.append(pen.value)
        out.append('areas ' + ' '.join('%.9g' % a for a in areas))
        inside = []
        for p in points:
            pen = PointInsidePen(None, p, evenOdd=True)
            for c in contours:
                pen.moveTo(c[0])
                for q in c[1:]:
                    pen.lineTo(q)
                pen.closePath()
            inside.append('1' if pen.getResult() else '0')
        out.append('inside ' + ' '.join(inside))
        return out

    contours, points, out = [], [], []
    with open(path) as f:
        for line in f:
            w = line.split()
            if not w:
                continue
            if w[0] == 'glyph':
                contours, points = [], []
            elif w[0] == 'c':
                v = [float(t) for t in w[1:]]
                contours.append(list(zip(v[0::2], v[1::2])))
            elif w[0] == 'p':
                v = [float(t) for t in w[1:]]
                points = list(zip(v[0::2], v[1::2]))
            elif w[0] == 'end':
                out.extend(answer(contours, points))
    print('\n'.join(out))


def main():
    if sys.argv[1] == 'cbox':
        if len(sys.argv) == 5:
            cbox(sys.argv[2], int(sys.argv[3]), sys.argv[4])
        else:
            cbox(sys.argv[2], 0, sys.argv[3])
    elif sys.argv[1] == 'polys':
        polys(sys.argv[2])
    else:
        sys.exit('unknown mode')


if __name__ == '__main__':
    main()
