#!/usr/bin/python3
"""Writes one line per glyph of a font's CFF outlines, as fontTools reads them:

  <name> <advance> <xMin> <yMin> <xMax> <yMax> | <M x y | L x y | C x y x y x y | Z ...>

Bounds are the exact bounds of the outline (0 0 0 0 for an empty glyph).
"""
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont


def num(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def main():
    font = TTFont(sys.argv[1])
    gs = font.getGlyphSet()
    out = []
    for name in font.getGlyphOrder():
        g = gs[name]
        rec = RecordingPen()
        g.draw(rec)
        # The bounds pen takes the same calls from the recording as from a
        # second drawing (one run of the charstring a glyph, not two).
        bp = BoundsPen(gs)
        rec.replay(bp)
        b = bp.bounds or (0, 0, 0, 0)
        ops = []
        for op, args in rec.value:
            code = {"moveTo": "M", "lineTo": "L", "curveTo": "C", "closePath": "Z", "endPath": "Z"}[op]
            ops.append(code + "".join(" %s %s" % (num(x), num(y)) for x, y in args))
        out.append("%s %d %s %s %s %s | %s" % (name, g.width, num(b[0]), num(b[1]), num(b[2]), num(b[3]),
                                             " ".join(ops)))
    with open(sys.argv[2], "w") as f:
        f.write("\n".join(out) + "\n")


main()
