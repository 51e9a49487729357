#!/usr/bin/python3
"""A TrueType font whose stored glyph boxes differ from the glyphs' points,
as some font tools leave them, and what fontTools reads of it.

  stale_boxes.py build SRC OUT
      SRC (a TrueType font) saved as OUT without recomputing boxes, every
      glyph of CASES given a stored xMin that many units off its points'
      minimum; its 'hmtx' left side bearing is the points' minimum, or, for
      the names marked "lsb", the stored xMin
  stale_boxes.py read FILE NAME...
      one line a glyph: its name, the stored xMin, the points' minimum, the
      'hmtx' left side bearing, then x y of every point
"""
import sys

from fontTools.ttLib import TTFont

# name: (units added to the stored xMin, side bearing from the stored xMin)
CASES = {"A": (1, False), "B": (1, True), "F": (6, False), "D": (-4, True), "E": (9, True)}


def build(src, out):
    f = TTFont(src, recalcBBoxes=False)
    glyf, hmtx = f["glyf"], f["hmtx"]
    for name, (dx, lsb) in CASES.items():
        g = glyf[name]
        assert g.numberOfContours > 0
        g.recalcBounds(glyf)
        g.xMin += dx
        if lsb:
            hmtx[name] = (hmtx[name][0], g.xMin)
        else:
            hmtx[name] = (hmtx[name][0], min(x for x, _ in g.coordinates))
    f.save(out)


def read(path, names):
    f = TTFont(path, recalcBBoxes=False)
    glyf, hmtx = f["glyf"], f["hmtx"]
    for name in names:
        g = glyf[name]
        coords = g.getCoordinates(glyf)[0]
        pts = " ".join("%d %d" % (x, y) for x, y in coords)
        print(name, g.xMin, min(x for x, _ in coords), hmtx[name][1], pts)


if __name__ == "__main__":
    if sys.argv[1] == "build":
        build(sys.argv[2], sys.argv[3])
    else:
        read(sys.argv[2], sys.argv[3:])
