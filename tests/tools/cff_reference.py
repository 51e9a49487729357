#!/usr/bin/python3
"""Independent reference for the CFF kit tests: decodes the glyphs of a
font's 'CFF ' table with fontTools' Type 2 decompiler and pens and writes one
line per glyph:

    gid <TAB> name-or-CID <TAB> FD <TAB> advance <TAB> bbox <TAB> path

bbox is "xmin ymin xmax ymax" or "-" for an empty glyph; path is a list of
"M x y", "L x y", "C x1 y1 x2 y2 x3 y3" items (closePath omitted).

usage: cff_reference.py FONT FONTNUMBER STEP OUT
  STEP 1 writes every glyph; STEP n writes every n-th glyph plus the first
  glyph of every FD.
"""
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.ttLib import TTFont


def num(v):
    s = "%.5f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def main():
    path, fontno, step, out = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    font = TTFont(path, fontNumber=fontno, lazy=True)
    cff = font["CFF "].cff
    td = cff.topDictIndex[0]
    order = td.charset
    cs = td.CharStrings
    cid = hasattr(td, "ROS")
    fdsel = td.FDSelect if cid else None
    wanted = set(range(0, len(order), step))
    if cid:
        seen = set()
        for g in range(len(order)):
            fd = fdsel[g]
            if fd not in seen:
                seen.add(fd)
                wanted.add(g)
    with open(out, "w") as f:
        for g in sorted(wanted):
            name = order[g]
            c = cs[name]
            pen = DecomposingRecordingPen(cs)
            c.draw(pen)
            bp = BoundsPen(None)
            pen.replay(bp)
            items = []
            for op, pts in pen.value:
                if op == "moveTo":
                    items.append("M " + " ".join(num(v) for p in pts for v in p))
                elif op == "lineTo":
                    items.append("L " + " ".join(num(v) for p in pts for v in p))
                elif op == "curveTo":
                    items.append("C " + " ".join(num(v) for p in pts for v in p))
                elif op in ("closePath", "endPath"):
                    pass
                else:
                    raise SystemExit("unexpected pen operation %s" % op)
            label = (str(int(name[3:])) if name.startswith("cid") else "0") if cid else name
            fd = fdsel[g] if cid else 0
            bb = "-" if bp.bounds is None else " ".join(num(v) for v in bp.bounds)
            f.write("%d\t%s\t%d\t%s\t%s\t%s\n" % (g, label, fd, num(c.width), bb, " ".join(items)))


if __name__ == "__main__":
    main()
