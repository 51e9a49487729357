#!/usr/bin/python3
"""Writes the units per em, the 'hhea' ascent and descent and the 'OS/2'
Windows descent of a font on a first line, then the metrics of every
STEP-th glyph as fontTools reads them, one line a glyph:

  <glyph index> <lsb> <rsb> <tsb> <bsb> <xMin> <yMin> <xMax> <yMax>

The box is the 'glyf' record's (0 0 0 0 for an empty glyph) or, in a CFF
font, the exact outline bounds with left and bottom rounded down and right
and top up; lsb and the advance come from 'hmtx', rsb = advance - lsb -
(xMax - xMin); tsb and the advance height from 'vmtx' (all 0 without it),
bsb = advance height - tsb - (yMax - yMin).

usage: glyph_metrics.py FONT FONTNUMBER STEP
"""
import math
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont


def main():
    font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]), lazy=True)
    step = int(sys.argv[3])
    order = font.getGlyphOrder()
    hmtx = font["hmtx"]
    vmtx = font["vmtx"] if "vmtx" in font else None
    glyf = font["glyf"] if "glyf" in font else None
    gs = None if glyf is not None else font.getGlyphSet()
    out = ["%d %d %d %d" % (font["head"].unitsPerEm, font["hhea"].ascent, font["hhea"].descent,
                            font["OS/2"].usWinDescent)]
    for i in range(0, len(order), step):
        name = order[i]
        if glyf is not None:
            g = glyf[name]
            box = (getattr(g, "xMin", 0), getattr(g, "yMin", 0), getattr(g, "xMax", 0), getattr(g, "yMax", 0))
            if g.numberOfContours == 0:
                box = (0, 0, 0, 0)
        else:
            pen = BoundsPen(gs)
            gs[name].draw(pen)
            b = pen.bounds
            box = (0, 0, 0, 0) if b is None else (math.floor(b[0]), math.floor(b[1]), math.ceil(b[2]),
                                                  math.ceil(b[3]))
        adv, lsb = hmtx[name]
        rsb = adv - lsb - (box[2] - box[0])
        tsb = bsb = 0
        if vmtx is not None:
            advh, tsb = vmtx[name]
            bsb = advh - tsb - (box[3] - box[1])
        out.append("%d %d %d %d %d %d %d %d %d" % (i, lsb, rsb, tsb, bsb, box[0], box[1], box[2], box[3]))
    sys.stdout.write("\n".join(out) + "\n")


main()
