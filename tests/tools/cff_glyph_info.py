#!/usr/bin/python3
"""Writes one line per glyph of a font's 'CFF ' table as fontTools reads it:

  <id> <font dictionary index> <advance> <left> <bottom> <right> <top>

id is the glyph name, or "CID%d" in a CID-keyed font; the bounds are the
exact outline bounds, left and bottom rounded down, right and top up (0 0 0 0
for an empty glyph), given for every STEP-th glyph only ("-" for the others).

usage: cff_glyph_info.py FONT FONTNUMBER [STEP]
"""
import math
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont


def main():
    font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]), lazy=True)
    step = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    cff = font["CFF "].cff
    td = cff.topDictIndex[0]
    cid = hasattr(td, "ROS")
    fdselect = td.FDSelect if cid and hasattr(td, "FDSelect") else None
    hmtx = font["hmtx"]
    gs = font.getGlyphSet()
    out = []
    for i, name in enumerate(font.getGlyphOrder()):
        ident = name
        if cid:
            ident = "CID%d" % (0 if name == ".notdef" else int(name[3:]))
        fd = fdselect[i] if fdselect is not None else 0
        line = "%s %d %d" % (ident, fd, hmtx[name][0])
        if i % step == 0:
            bp = BoundsPen(gs)
            gs[name].draw(bp)
            b = bp.bounds
            if b is None:
                line += " 0 0 0 0"
            else:
                line += " %d %d %d %d" % (math.floor(b[0]), math.floor(b[1]), math.ceil(b[2]), math.ceil(b[3]))
        else:
            line += " -"
        out.append(line)
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
