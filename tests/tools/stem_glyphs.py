#!/usr/bin/python3
"""Glyph ids and straight edges of characters, for the stem finder tests.

Usage: stem_glyphs.py FONT CHARS
One line per character: the character's code, its glyph id, the glyph's box
(xmin xmax ymin ymax), then the distinct x of its vertical and the distinct y
of its horizontal straight segments between on-curve points (longer than 1/100
em), each list preceded by its length.
"""
import sys
from fontTools.ttLib import TTFont
from fontTools.pens.recordingPen import DecomposingRecordingPen


def segments(glyphset, name):
    pen = DecomposingRecordingPen(glyphset)
    glyphset[name].draw(pen)
    start = cur = None
    for op, args in pen.value:
        if op == "moveTo":
            start = cur = args[0]
        elif op == "lineTo":
            yield cur, args[0]
            cur = args[0]
        elif op in ("qCurveTo", "curveTo"):
            cur = args[-1]
        elif op in ("closePath", "endPath"):
            if cur is not None and start is not None and cur != start:
                yield cur, start
            cur = start


def main():
    font = TTFont(sys.argv[1], fontNumber=0)
    upm = font["head"].unitsPerEm
    cmap = font.getBestCmap()
    order = font.getGlyphOrder()
    gs = font.getGlyphSet()
    for ch in sys.argv[2]:
        name = cmap[ord(ch)]
        xs, ys = set(), set()
        pts = []
        for (x0, y0), (x1, y1) in segments(gs, name):
            pts += [(x0, y0), (x1, y1)]
            if x0 == x1 and abs(y1 - y0) > upm / 100:
                xs.add(x0)
            if y0 == y1 and abs(x1 - x0) > upm / 100:
                ys.add(y0)
        from fontTools.pens.boundsPen import BoundsPen
        bp = BoundsPen(gs)
        gs[name].draw(bp)
        b = bp.bounds
        print(ord(ch), order.index(name), b[0], b[2], b[1], b[3], len(xs), *sorted(xs), len(ys), *sorted(ys))


main()
